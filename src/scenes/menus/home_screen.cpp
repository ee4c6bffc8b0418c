/*
 * Builds the home screen in layers, from the back: the slideshow with its shade, the title, the
 * intro's veil, the buttons and a blocker that starts inactive. The parts are stored in the
 * controller as they are made, and the taps go to it, except for the settings button, which calls
 * the hub. The order of the calls decides what covers what, so moving one changes the picture.
 */
#include "scenes/menus/home_screen.h"

#include "core/screen_names.h"
#include "engine/tween/animation.h"
#include "engine/ui/row_layout.h"
#include "menus/home/home_screen_animation_tween.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "scenes/kit/kit.h"

namespace quillory {

using namespace kit;

namespace {

constexpr float WIDE_PICTURE_WIDTH = 3760;
constexpr float TALL_PICTURE_HEIGHT = 2640;

constexpr Vec2 PLAQUE_SIZE{1184, 416};
constexpr float WORDMARK_HEIGHT = 184;

/// The middle of every main button lies this far above the bottom of the screen.
constexpr float BUTTONS_Y = 208;
constexpr Vec2 PLAY_SIZE{608, 208};
constexpr Vec2 SIDE_BUTTON_SIZE{496, 160};
// Half of both widths, 552, plus three steps: the gap between the edges of PLAY and a side button
// is three steps.
constexpr float SIDE_BUTTON_X = (PLAY_SIZE.x + SIDE_BUTTON_SIZE.x) / 2 + 3 * theme::STEP;
constexpr float BUTTON_CORNER = 40;
/// Quietens the picture behind the buttons.
constexpr float SHADE_HEIGHT = 560;

/// Each picture is large enough to fill the screen from one end of its motion to the other.
std::array<Spot, HOME_PICTURES> PictureSpots(Vec2 screen) {
    // The pan distance counts twice, once for each side. A screen 2600 wide with a pan of 700
    // needs 4000, which then replaces the usual 3760.
    const float panned = screen.x + 2 * HorizontalPanDistance(screen.x / screen.y);
    const Spot wide = Centred({std::max(WIDE_PICTURE_WIDTH, panned), screen.y});
    const Spot tall = [screen](Object& picture) {
        picture.SetSize({screen.x, TALL_PICTURE_HEIGHT});
        // Puts the pivot half a screen above the picture's bottom edge. On a screen 1320 high that
        // is 660 of 2640, a pivot of 0.25.
        picture.SetPivot({0.5f, screen.y / 2 / TALL_PICTURE_HEIGHT});
    };
    // The order matches the numbers of the pictures: the third is the tall one, and the second and
    // fifth are wide.
    return {Whole(), wide, tall, Whole(), wide};
}

HomeScreenAnimationTween& BuildSlideshow(Object& screen, Object& canvas) {
    Object& frame = Blocker(screen, "Slideshow").Owner();
    frame.Add<Clipper>();
    auto& slideshow = frame.Add<HomeScreenAnimationTween>();
    slideshow.canvasRectTransform = canvas;
    std::size_t index = 0;
    // The canvas must have its size by now, since the spots are computed from it once. The index
    // counts from 0 and the names from 1, so slot 0 holds "Picture 1" and "Home/1".
    for (const Spot& spot : PictureSpots(canvas.Size())) {
        Image& picture = Picture(frame, fmt::format("Picture {}", index + 1), spot);
        picture.Owner().Add<HomeAnimationImage>();
        slideshow.animationImageArray.at(index) = picture;
        slideshow.resourceSpriteArray.at(index) = fmt::format("Home/{}", index + 1);
        ++index;
    }
    // Made after the pictures so that it lies over them, as does the white slide, which starts
    // fully transparent.
    Gradient(frame, "Shade", Bottom(SHADE_HEIGHT), theme::INK.WithAlpha(0.5f), anchor::BOTTOM);
    slideshow.whiteSlide = Fill(frame, "White Slide", Whole(), WHITE.WithAlpha(0));
    return slideshow;
}

Object& BuildTitle(Object& screen) {
    Object& title = Group(screen, "Title", At(anchor::TOP, {0, -3 * theme::STEP}, PLAQUE_SIZE));
    // The intro fades the plaque and wordmark together through this group.
    title.Add<CanvasGroup>();
    Art(title, "plaque", Whole());
    Wordmark(title, WORDMARK_HEIGHT, {0, theme::STEP / 2});
    return title;
}

/// The loading screen's ink lifts off the first picture, and the title drops into place.
Animation& BuildIntro(Object& screen, Object& title) {
    const Ref<Image> veil = Fill(screen, "Veil", Whole(), theme::INK.WithAlpha(0));
    // The resting place is remembered now, while the title still lies there. At 0.25 the title has
    // a quarter of its opacity and hangs 4.5 steps above that place.
    const auto placeTitle = [title = Ref<Object>(title), rest = title.AnchoredPosition()](float arrived) {
        title->parts.group->SetAlpha(arrived);
        title->SetAnchoredPosition(rest + Vec2{0, (1 - arrived) * 6 * theme::STEP});
    };
    auto& animation = screen.Add<Animation>();
    // The tracks overlap: the title starts at 0.6, before the veil has gone at 0.9, and arrives at
    // 1.4. The veil is built transparent, and the clip's first key makes it opaque.
    animation.AddClip(HomeScreenViewController::INTRO_CLIP)
        .Track({{0, 1}, {0.9f, 0, Ease::SineInOut}}, [veil](float alpha) { veil->SetAlpha(alpha); })
        .Track({{0.6f, 0}, {1.4f, 1, Ease::CubicOut}}, placeTitle);
    return animation;
}

// Icon and caption scale with the button's height: at 208 the icon is about 100 and the letters
// about 75.
Button& MainButton(Object& row, const std::string& name, float x, Vec2 size, Tone tone, Icon icon,
                   const std::string& caption) {
    auto& button = Group(row, name, Centred(size, {x, BUTTONS_Y})).Add<Button>();
    Object& face = Panel(Dress(button), "Face", Whole(), tone.face, BUTTON_CORNER);
    Object& content = Group(face, "Content", Centred({0, size.y}));
    const float iconSize = size.y * 0.48f;
    Glyph(content, "Icon", Centred(Vec2(iconSize)), icon, iconSize, tone.content);
    Text& label =
        Label(content, "Label", Centred(size), caption, {theme::Weight::Bold, size.y * 0.36f}, tone.content);
    // The label was made as wide as the button. It is cut to its text before the row layout is
    // added, so that icon and caption sit together.
    label.Owner().SetWidth(label.PreferredSize().x);
    content.Add<RowLayout>(theme::STEP);
    return button;
}

void BuildButtons(Object& screen, HomeScreenViewController& home, QLMainMenuHudController& hub) {
    // The flights start from fixed local positions, so each group's origin lies on an edge of the screen.
    Object& row = Group(screen, "Buttons", At(anchor::BOTTOM, {0, 0}, {0, 0}));
    home.buttonShop =
        MainButton(row, "Button - Shop", -SIDE_BUTTON_X, SIDE_BUTTON_SIZE, tone::PAPER, Icon::Shop, "SHOP")
            .OnTap(home, &HomeScreenViewController::OpenShop)
            .Owner();
    home.buttonSettings = MainButton(row, "Button - Settings", SIDE_BUTTON_X, SIDE_BUTTON_SIZE, tone::PAPER,
                                     Icon::Settings, "SETTINGS")
                              .OnTap(hub, &QLMainMenuHudController::OnSettingButtonPressed)
                              .Owner();
    home.buttonPlay = MainButton(row, "Button - Play", 0, PLAY_SIZE, tone::MAIN, Icon::Play, "PLAY")
                          .OnTap(home, &HomeScreenViewController::OnPlayPressed)
                          .Owner();

    Object& corner = Group(screen, "Corner", At(anchor::TOP_LEFT, {0, 0}, {0, 0}));
    // Seven steps in from the left and seven down, since the group's origin is the screen's top
    // left corner.
    const Spot likeSpot = Centred(Vec2(theme::BUTTON_HEIGHT), Vec2{7, -7} * theme::STEP);
    home.buttonFacebook = IconButton(corner, "Button - Like", likeSpot, Icon::Heart, tone::PAPER.Floating())
                              .OnTap(home, &HomeScreenViewController::OnLikeUsPressed)
                              .Owner();
}

}  // namespace

HomeScreenViewController& BuildHomeScreen(Object& canvas, QLMainMenuHudController& hub) {
    Object& screen = Group(canvas, screen::HOME_SCREEN);
    auto& home = screen.Add<HomeScreenViewController>();
    home.tweenAnimation = BuildSlideshow(screen, canvas);
    home.homeAnimationObject = home.tweenAnimation->Owner();
    // BuildTitle runs first, as the argument, so the veil covers the title. The buttons come later
    // and lie over the veil.
    home.anim = BuildIntro(screen, BuildTitle(screen));
    BuildButtons(screen, home, hub);
    // Built last to cover the buttons as well while it is active.
    home.blocker = Blocker(screen, "Blocker").Owner();
    home.blocker->SetActive(false);
    return home;
}

}  // namespace quillory
