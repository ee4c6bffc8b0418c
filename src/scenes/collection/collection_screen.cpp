/*
 * Builds the picture collection screen in code under the canvas, and hands the menu and its film
 * strip references to the parts they drive. BuildCollectionScreen makes one panel and adds the
 * parts from back to front, so their order decides what covers what. Parts that depend on the
 * menu's state start switched off, and so does the panel itself. The strip has to exist before the
 * countdown panel, which is built with it.
 */
#include "scenes/collection/collection_screen.h"

#include "core/loading_progress.h"
#include "core/screen_names.h"
#include "core/utility.h"
#include "engine/ui/particles.h"
#include "engine/ui/row_layout.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/film_strip.h"
#include "menus/collection/load_background.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "net/store_kit_handler.h"
#include "scenes/collection/picture_cell.h"
#include "scenes/collection/premium_layout.h"
#include "scenes/collection/premium_panels.h"
#include "scenes/kit/kit.h"
#include "scenes/menu_scene.h"

namespace quillory {

using namespace kit;
using theme::FINGER;
using theme::STEP;

namespace {

using Menu = QLMyCollectionMenu;
using Strip = FilmStripScrollHandler;

/// Turns the oak of the board into walnut; a grey dimming would leave it olive.
constexpr Color DIMMED_BOARD = Color::Hex(0x866C6A);
constexpr float EDGE_SHADE_HEIGHT = 480;
constexpr Vec2 TAB_SIZE{352, FINGER};
constexpr float TAB_FACE_HEIGHT = 88;

/// The strip's middle, from the screen's; and the row of the title, just clear of the pack download bar.
constexpr float STRIP_Y = -16;
constexpr float TITLE_ROW_Y = QLStoreKitHandler::BAR_HEIGHT + 8;
constexpr float SNAPPING_SPEED = 90;

/// The zoomed picture's height on the screen, and its frame's width.
constexpr float ZOOM_HEIGHT = 1392;
constexpr float ZOOM_FRAME = 24;
constexpr float HD_PICTURE_HEIGHT = 1536;

void AddBoard(Object& panel) {
    Blocker(panel, "Backdrop", Whole(), theme::INK);
    Image& board = Picture(panel, "Background", Whole());
    board.SetColor(DIMMED_BOARD);
    board.Owner().Add<QLLoadBackground>().image = board;
    Gradient(panel, "Upper Shade", Top(EDGE_SHADE_HEIGHT), theme::SHADOW, anchor::TOP);
    Gradient(panel, "Lower Shade", Bottom(EDGE_SHADE_HEIGHT), theme::SHADOW, anchor::BOTTOM);
}

Object& Drift(Object& panel, std::string name, const std::string& drawing, Color color, bool falls) {
    // The edge is a share of the height, 1 at the top and 0 at the bottom. Falling pieces start at
    // the top and head for 270 degrees, rising ones start at the bottom and head for 90, each up
    // to 12 degrees aside. At 4 a second and 9 to 12 seconds of life, about 42 are in the air at
    // once.
    const float edge = falls ? 1 : 0;
    const float heading = falls ? 270 : 90;
    Object& object = Group(panel, std::move(name));
    object.Add<Particles>(Particles::Recipe{.texture = ArtTexture(drawing),
                                            .colors = {color.WithAlpha(0.5f), color.WithAlpha(0.8f)},
                                            .birthplace = {{0, edge}, {1, edge}},
                                            .perSecond = 4,
                                            .lifetime = {9, 12},
                                            .size = {28, 64},
                                            .direction = {heading - 12, heading + 12},
                                            .speed = {110, 180},
                                            .spin = {-30, 30}});
    object.SetActive(false);
    return object;
}

void AddBar(Object& panel, Menu& menu) {
    Object& bar = Blocker(panel, "Top Bar", Top(MENU_BAR_HEIGHT), theme::INK).Owner();
    IconButton(bar, "Button - Back", At(anchor::LEFT, {2 * STEP, 0}, Vec2(FINGER)), Icon::Back, tone::ON_INK)
        .OnTap(menu, &Menu::BackButtonPressed);
    // The right side needs this much for the settings button and the room beyond it. The left side
    // gets the same, so that the pack name stays in the middle of the bar.
    const float sideRoom = PROFILE_BUTTON_ROOM + FINGER + STEP;
    menu.subcategoryName = Label(bar, "Pack Name", Whole({sideRoom, 2 * STEP, sideRoom, 2 * STEP}), "",
                                 theme::TITLE, theme::PAPER);
    // The HUD is looked up at the tap, not now, so menuHud may be set after this screen is built.
    IconButton(bar, "Button - Settings", At(anchor::RIGHT, {-PROFILE_BUTTON_ROOM, 0}, Vec2(FINGER)),
               Icon::Settings, tone::ON_INK)
        .OnTap(menu, [&menu] { menu.menuHud->OnSettingButtonPressed(); });
}

// Gives back the button, so that the caller can attach a tap or leave it without one. The touch
// area is FINGER high, while the coloured face keeps its own height.
Button& Tab(Object& tabs, std::string name, std::string caption, Tone tone) {
    auto& button = Group(tabs, std::move(name), Centred(TAB_SIZE)).Add<Button>();
    Object& face =
        Rounded(Dress(button), "Face", Centred({TAB_SIZE.x, TAB_FACE_HEIGHT}), tone.face, TAB_FACE_HEIGHT / 2)
            .Owner();
    Label(face, "Label", Whole(), std::move(caption), theme::STRONG, tone.content);
    return button;
}

void AddTabs(Object& panel, Menu& menu) {
    Object& tabs = Group(panel, "Tabs", At(anchor::TOP, {0, -MENU_BAR_HEIGHT - 20}, TAB_SIZE));
    menu.allImages =
        Tab(tabs, "Tab - All", "ALL PICTURES", tone::INK).OnTap(menu, &Menu::OnAllTabTapped).Owner();
    // Each tab exists twice, plain and selected. The selected one has no tap handler, as its
    // pictures are already on show.
    menu.allImagesSelected = Tab(tabs, "Tab - All Selected", "ALL PICTURES", tone::MAIN).Owner();
    menu.inProgressImages = Tab(tabs, "Tab - In Progress", "IN PROGRESS", tone::INK)
                                .OnTap(menu, &Menu::OnInProgressTabTapped)
                                .Owner();
    menu.inProgressImagesSelected =
        Tab(tabs, "Tab - In Progress Selected", "IN PROGRESS", tone::MAIN).Owner();
    // Leaves just the selected tab for all pictures on, which is the state before any pictures are
    // known to be in progress.
    for (const auto& tab : {menu.allImages, menu.inProgressImages, menu.inProgressImagesSelected})
        tab->SetActive(false);
    tabs.Add<RowLayout>(STEP);
}

Object& EmptyNote(Object& view) {
    Object& note = Group(view, "Empty Note", Centred({1000, 400}));
    Art(note, "piece", At(anchor::TOP, {0, 0}, Vec2(208)), theme::PAPER.WithAlpha(0.4f));
    Label(note, "Text", Bottom(144), "There is no picture to show here just now.", theme::BUTTON,
          theme::PAPER);
    note.SetActive(false);
    return note;
}

void AddFillBar(Object& view, Strip& strip) {
    Object& card = Panel(view, "Loading Progress", Centred({640, 160}), theme::INK);
    auto& progress = card.Add<QLLoadingProgress>();
    // Label and percentage share this one spot and are kept apart by their alignment, left and
    // right.
    const Spot words = Top(48, {3 * STEP, 2 * STEP, 3 * STEP, 0});
    progress.label = Label(card, "Label", words, "", theme::BODY, theme::PAPER, anchor::LEFT);
    progress.percentage = Label(card, "Percent", words, "", theme::STRONG, theme::PAPER, anchor::RIGHT);
    progress.slider = ProgressBar(card, "Slider", Bottom(24, {3 * STEP, 0, 3 * STEP, 40}), theme::INK_RAISED);
    // The strip needs both: the component to report progress to, and the card to show and hide.
    strip._loadingProgress = progress;
    strip._progressBar = card;
    card.SetActive(false);
}

// The view has one width on every screen, so that its middle is the screen's.
Strip& AddStrip(Object& panel, Menu& menu) {
    // Twice centerPosition wide, so that the strip's own centre falls on the middle of the view.
    const Vec2 size{2 * Strip::centerPosition, PICTURE_CELL_SIZE.y + 6 * STEP};
    ScrollView& scroll = Scroller(panel, "Images Panel", Centred(size, {0, STRIP_Y}), Axis::Horizontal);
    Object& view = scroll.Owner();
    scroll.takesWheel = false;
    // A drag may begin anywhere across the screen.
    Blocker(view, "Drag Area", Centred({WorldSize().x, size.y})).Owner().SetAsFirstSibling();

    auto& strip = scroll.Content().Add<Strip>();
    strip.collectionMenu = menu;
    strip.snappingSpeed = SNAPPING_SPEED;
    strip.mask = view.Require<Clipper>();
    // The pool hangs under the canvas and not in the scrolled content, so spare cells do not count
    // among the strip's children.
    strip.objectPool = menu.Owner().AddChild("Cell Pool").Add<QLObjectPool>();
    strip.objectPool->templateName = PICTURE_CELL_TEMPLATE;
    strip.emptyNote = EmptyNote(view);
    AddFillBar(view, strip);
    scroll.onDrag.Subscribe(strip, &Strip::OnDrag);
    scroll.onEndDrag.Subscribe(strip, &Strip::DragEnd);

    menu.imagesPanel = view;
    view.SetActive(false);
    return strip;
}

// Serves both the row and the room kept free of premium cards, so a change here moves the two
// together.
constexpr Vec2 TITLE_ROW_SIZE{PICTURE_CELL_SIZE.x, 128};

void AddTitleRow(Object& panel, Menu& menu) {
    Object& row = Group(panel, "Title Row", At(anchor::BOTTOM, {0, TITLE_ROW_Y}, TITLE_ROW_SIZE));
    // Keeps the texts clear of a button at either end, with one step of space, whether or not the
    // buttons are on.
    const Insets between{.left = FINGER + STEP, .right = FINGER + STEP};
    menu.imageName = Label(row, "Image Name", Top(80, between), "", theme::TITLE, theme::PAPER);
    menu.imagesCount = Label(row, "Images Count", Bottom(48, between), "", theme::BODY, theme::PAPER);

    // Each button starts switched off, and is returned as a reference for the menu to switch on
    // when it applies.
    const auto button = [&](const char* name, Vec2 side, Icon icon, Tone tone, void (Menu::*step)()) {
        Object& object = IconButton(row, name, At(side, {0, 0}, Vec2(FINGER)), icon, tone.Floating())
                             .OnTap(menu, step)
                             .Owner();
        object.SetActive(false);
        return Ref<Object>(object);
    };
    // Zoom and download lie on the same spot at the right, so no more than one of them should be
    // on at a time.
    menu.zoomButton =
        button("Button - Zoom", anchor::RIGHT, Icon::ZoomIn, tone::PAPER, &Menu::OnZoomButtonPressed);
    menu._downloadButton = button("Button - Download", anchor::RIGHT, Icon::Download, tone::MAIN,
                                  &Menu::DownloadFreeImageOnCButtonClick);
    menu.randomPuzzleButton =
        button("Button - Random", anchor::LEFT, Icon::Dice, tone::AMBER, &Menu::FortuneSubcategoryImage);
}

void AddDownloadLook(Object& panel, Menu& menu) {
    // The blocker is the card's sibling and not its parent, so both have to be switched on and off
    // together.
    menu._background = Blocker(panel, "Download Blocker", Whole(), theme::DIM).Owner();
    Object& card = Panel(panel, "Download Progress", Centred({880, 304}));
    Label(card, "Title", Top(56, {.top = 3 * STEP}), "GETTING YOUR PICTURE", theme::BUTTON, theme::INK);
    menu._progressSlider = ProgressBar(card, "Slider", Centred({752, 32}, {0, -8}));
    menu._progressText =
        Label(card, "Percent", Bottom(48, {.bottom = 3 * STEP}), "", theme::STRONG, theme::INK_SOFT);
    menu._progressBar = card;
    menu._background->SetActive(false);
    card.SetActive(false);
}

void AddZoom(Object& panel, Menu& menu) {
    Object& zoom = Blocker(panel, "Zoom Panel", Whole(), theme::INK).Owner();
    zoom.Add<CanvasGroup>();
    // The whole panel is a button, so a tap anywhere closes the zoom, just as the close button
    // does.
    zoom.Add<Button>().OnTap(menu, &Menu::OnZoomCloseTapped);

    // The picture takes its native size, which on an SD device is half.
    const float scale = ZOOM_HEIGHT / HD_PICTURE_HEIGHT * (Utility::IsHDDevice() ? 1.0f : 2.0f);
    Object& holder = Group(zoom, "Holder", Centred({0, 0}));
    // On an HD device this is 1392 / 1536 = 0.90625, otherwise 1.8125. A picture 1536 high and one
    // 768 high both come out 1392 high.
    holder.SetScale(scale);
    menu.zoomBG = Group(holder, "Zoom BG", Centred({0, 0}));
    // The holder's scale applies to the frame as well, so its width and corners are divided by it
    // first: 24 becomes about 26.5 and shows as 24 again. The negative insets let the frame reach
    // out beyond its parent on every side.
    Rounded(*menu.zoomBG, "Frame", Whole(Insets::All(-ZOOM_FRAME / scale)), theme::PAPER,
            theme::CORNER / scale);
    menu.zoomImage = Picture(holder, "Zoom Image", Centred({0, 0}));

    IconButton(zoom, "Button - Close", At(anchor::TOP_RIGHT, {-2 * STEP, -24}, Vec2(FINGER)), Icon::Close,
               tone::ON_INK)
        .OnTap(menu, &Menu::OnZoomCloseTapped);
    menu.zoomPanel = zoom;
    zoom.SetActive(false);
}

/// What the cards beside a premium picture keep clear of, from the bottom of the screen's middle.
std::vector<Rect> PremiumCardsKeepClearOf() {
    const Vec2 screen = WorldSize();
    // STRIP_Y counts from the screen's middle but these rectangles from its bottom, hence the half
    // height: on a screen 1536 high the strip's middle is at 768 - 16 = 752.
    std::vector<Rect> taken = RestingCards(screen.y / 2 + STRIP_Y);
    taken.push_back(
        {{-TITLE_ROW_SIZE.x / 2, TITLE_ROW_Y}, {TITLE_ROW_SIZE.x / 2, TITLE_ROW_Y + TITLE_ROW_SIZE.y}});
    // The menu bar, across the full width of the screen.
    taken.push_back({{-screen.x / 2, screen.y - MENU_BAR_HEIGHT}, {screen.x / 2, screen.y}});
    return taken;
}

}  // namespace

QLMyCollectionMenu& BuildCollectionScreen(Object& canvas, Camera& camera) {
    auto& menu = canvas.Add<Menu>();
    menu.cam = camera;
    Object& panel = Group(canvas, screen::MY_COLLECTION);
    menu.myCollectionPanel = panel;

    AddBoard(panel);
    // Added between the board and the strip, so the flakes and hearts drift behind the pictures.
    menu.snowParticlesObject = Drift(panel, "Snow", "snowflake", WHITE, true);
    menu.heartParticlesObject = Drift(panel, "Hearts", "heart", theme::AMBER, false);
    menu.filmStrip = AddStrip(panel, menu);
    AddBar(panel, menu);
    AddTabs(panel, menu);
    AddTitleRow(panel, menu);
    // Worked out once, so that the premium and the countdown cards avoid the same places.
    const std::vector<Rect> taken = PremiumCardsKeepClearOf();
    BuildPremiumPanel(panel, menu, taken);
    BuildCountdownPanel(panel, *menu.filmStrip, taken);
    // These two come last because they must cover everything else, the bar and the tabs included.
    AddDownloadLook(panel, menu);
    AddZoom(panel, menu);
    panel.SetActive(false);
    return menu;
}

}  // namespace quillory
