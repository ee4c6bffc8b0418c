/*
 * Builds the panel that celebrates a finished puzzle, and the timed clip that brings its parts in.
 * The parts are made first, under one inactive panel; references to them are then gathered into
 * Parts, from which the clip gets its tracks. CompletionAnimationController sits on the same
 * panel: it is given the picture, the time label and the spiral, takes the fade and the clip's
 * messages, and closes the scene on Continue. The game receives the panel last, as its
 * winnerScreen.
 */
#include "core/constants.h"
#include "core/game_director.h"
#include "core/screen_names.h"
#include "core/share_utility.h"
#include "engine/ui/particles.h"
#include "puzzle/game_play_manager.h"
#include "puzzle_screens/completion_animation_controller.h"
#include "puzzle_screens/menu_buttons_completion_screen.h"
#include "scenes/puzzle/overlay_parts.h"

namespace quillory::overlay {

using namespace kit;

namespace {

using Winner = CompletionAnimationController;
using Share = MenuButtonsCompletionScreen;
using theme::STEP;

constexpr Vec2 PICTURE_SIZE{900, 768};
constexpr float FRAME_BORDER = 2 * STEP;
constexpr float CAPTION_HEIGHT = 8 * STEP;
// The caption takes the place of the lower border, so the height counts FRAME_BORDER once: 768 + 2
// STEP + 8 STEP.
constexpr Vec2 FRAME_SIZE{PICTURE_SIZE.x + 2 * FRAME_BORDER, PICTURE_SIZE.y + FRAME_BORDER + CAPTION_HEIGHT};
constexpr Vec2 FRAME_CENTRE{0, 8};
/// Slanted pictures are dear to paint, so the spiral is no larger than it must be and the frame ends upright.
constexpr float SPIRAL_DIAMETER = 1800;

constexpr theme::Type HEADLINE{theme::Weight::Bold, 112};
constexpr float HEADLINE_Y = 640;
constexpr float CONTROLS_Y = -592;
constexpr float CONTROL_HEIGHT = 144;
constexpr float CONTINUE_WIDTH = 560;
constexpr Vec2 TIME_SIZE{336, 96};
// Half the frame, a gap and half a button, so the share button's left edge stands 2 STEP to the
// right of the frame.
constexpr float SHARE_X = FRAME_SIZE.x / 2 + 2 * STEP + CONTROL_HEIGHT / 2;
constexpr float SHARE_PITCH = CONTROL_HEIGHT + STEP;

// The moments of the animation, in seconds.
constexpr float FADED_IN = 0.35f, TILTS_IN = 0.3f, LANDED = 1.0f, SETTLED = 1.4f, COMPLETE = 1.8f,
                ASKS = 2.2f;

// Holds references and lives no longer than the call that builds the clip. The tracks outlive it,
// so they must capture the objects themselves and never the Parts.
struct Parts {
    Object &spiral, &frame, &headline, &controls, &confetti;
};

Object& AddConfetti(Object& panel) {
    Object& confetti = Group(panel, "Confetti");
    // One burst from the middle of the panel. A piece thrown straight against the gravity at 700
    // turns after 0.7 seconds, 245 units up; at 1700 it turns after 1.7 seconds, just inside the
    // shortest lifetime of 1.8.
    const Particles::Recipe burst{
        .texture = ArtTexture("piece"),
        .colors = {theme::AMBER, theme::TEAL, theme::TEAL.Towards(theme::PAPER, 0.35f)},
        .birthplace = {{0.35f, 0.35f}, {0.65f, 0.65f}},
        .burst = 80,
        .lifetime = {1.8f, 3},
        .size = {48, 104},
        .direction = {-10, 190},
        .speed = {700, 1700},
        .spin = {-240, 240},
        .gravity = {0, -1000}};
    Group(confetti, "Pieces").Add<Particles>(burst);
    // A steady trickle instead of a burst: 12 a second, each living 1.2 to 2.2 seconds, keeps
    // roughly 14 to 26 sparkles in view.
    const Particles::Recipe twinkle{.texture = ArtTexture("sparkle"),
                                    .colors = {theme::AMBER, theme::PAPER},
                                    .birthplace = {{0, 0}, {1, 1}},
                                    .perSecond = 12,
                                    .lifetime = {1.2f, 2.2f},
                                    .size = {28, 72},
                                    .direction = {80, 100},
                                    .speed = {20, 50}};
    Group(confetti, "Sparkles", Centred({SPIRAL_DIAMETER, 1400})).Add<Particles>(twinkle);
    return confetti;
}

Object& AddTime(Object& frame, Winner& winner) {
    // Raises the pill above the frame's top until 3 STEP of it remain inside. The border takes 2
    // of them, so the pill overlaps the picture by one STEP.
    const Spot astride = At(anchor::TOP, {0, TIME_SIZE.y - FRAME_BORDER - STEP}, TIME_SIZE);
    Object& pill = Rounded(frame, "Time", astride, theme::AMBER, TIME_SIZE.y / 2).Owner();
    Glyph(pill, "Icon", Left(56, {.left = 24}), Icon::Timer, 56, theme::INK);
    winner.labelTimeTaken =
        Label(pill, "Label", Whole({.left = 80, .right = 24}), "", theme::BUTTON, theme::INK);
    return pill;
}

Object& AddFrame(Object& panel, Winner& winner) {
    Object& frame = Panel(panel, "Frame", Centred(FRAME_SIZE, FRAME_CENTRE));
    winner.imageCompleted = Picture(frame, "Picture", At(anchor::TOP, {0, -FRAME_BORDER}, PICTURE_SIZE));

    // The 256 kept free at the right hold the piece count, which is 240 wide, and a gap of 16.
    const Spot caption = Bottom(CAPTION_HEIGHT, {.left = FRAME_BORDER, .right = FRAME_BORDER + 256});
    // The name and the piece count are read while the scene is built, so the director must already
    // know the puzzle by then.
    Label(frame, "Title", caption, Director().puzzleImageName, theme::BUTTON, theme::INK, anchor::LEFT);
    Label(frame, "Pieces", At(anchor::BOTTOM_RIGHT, {-FRAME_BORDER, 0}, {240, CAPTION_HEIGHT}),
          fmt::format("{} pieces", PieceCount(Director().puzzleType)), theme::BODY, theme::INK_SOFT,
          anchor::RIGHT);
    winner.timeContainer = AddTime(frame, winner);
    return frame;
}

void AddShareButtons(Object& controls) {
    Object& object = Group(controls, ShareUtility::GALLERY_RECEIVER, Centred({0, 0}, {SHARE_X, 0}));
    auto& share = object.Add<Share>();
    const auto add = [&](std::string name, Icon icon, Tone tone, float diameter,
                         void (Share::*step)()) -> Object& {
        return IconButton(object, std::move(name), Centred(Vec2(CONTROL_HEIGHT)), icon, tone, diameter)
            .OnTap(share, step)
            .Owner();
    };
    // The three buttons are made on the same spot. Share comes last and is wider by one STEP, so
    // it covers the other two until they move out.
    share.icon1 = add("Button - Mail", Icon::Mail, tone::PAPER, CONTROL_HEIGHT - STEP, &Share::emailClick);
    share.icon2 = add("Button - Save", Icon::Download, tone::PAPER, CONTROL_HEIGHT - STEP, &Share::downClick);
    share.icon4 = add("Button - Share", Icon::Share, tone::PAPER.Floating(), CONTROL_HEIGHT, &Share::OnClick);
    // One pitch is a button and a gap, so Save opens to 144 + STEP and Mail to 288 + 2 STEP, with
    // a STEP between neighbours.
    share.icon1position = 2 * SHARE_PITCH;
    share.icon2position = SHARE_PITCH;
    share.easeTypeOpen = Ease::BackOut;
    share.easeTypeClose = Ease::CubicIn;
}

Object& AddControls(Object& panel, Winner& winner) {
    // Has no size of its own: it is a single handle by which the clip slides the Continue and
    // share buttons together.
    Object& controls = Group(panel, "Controls", Centred({0, 0}, {0, CONTROLS_Y}));
    TextButton(controls, "Button - Continue", Centred({CONTINUE_WIDTH, CONTROL_HEIGHT}),
               QLConstants::CONTINUE_TEXT, tone::MAIN.Floating())
        .OnTap(winner, &Winner::CloseSceneToMenu);
    AddShareButtons(controls);
    return controls;
}

void AddMotion(Clip& clip, Winner& winner, const Parts& parts) {
    const auto scale = [](Object& part) { return [&part](float factor) { part.SetScale(factor); }; };
    // The fade comes first, then spiral and frame grow from 0.3 seconds on. The frame swings from
    // 24 degrees past upright to -5 at 1.0 and rests at 0 at 1.8. The headline starts at 0.8,
    // before the frame has landed; the controls rise from -992 to -592 between 1.0 and 1.4. The
    // last track is a switch: its ramp merely decides when the confetti becomes active.
    clip.Track({{0, 0}, {FADED_IN, 1, Ease::QuadOut}}, [&winner](float alpha) { winner.setAlpha(alpha); })
        .Track({{TILTS_IN, 0}, {SETTLED, 1, Ease::CubicOut}}, scale(parts.spiral))
        .Track({{TILTS_IN, 0}, {LANDED, 1, Ease::BackOut}}, scale(parts.frame))
        .Track({{TILTS_IN, 24}, {LANDED, -5, Ease::CubicOut}, {COMPLETE, 0, Ease::SineInOut}},
               [&frame = parts.frame](float degrees) { frame.SetRotation(degrees); })
        .Track({{LANDED - 0.2f, 0}, {SETTLED, 1, Ease::BackOut}}, scale(parts.headline))
        .Track({{LANDED, CONTROLS_Y - 400}, {SETTLED, CONTROLS_Y, Ease::BackOut}},
               [&controls = parts.controls](float y) { controls.SetLocalY(y); })
        .Track({{TILTS_IN, 0}, {LANDED, 1}},
               [&confetti = parts.confetti](float landing) { confetti.SetActive(landing > 0.3f); });
}

void AddAnimation(Object& panel, Winner& winner, const Parts& parts) {
    auto& animation = panel.Add<Animation>();
    animation.automaticClip = "Completion";
    Clip& clip = animation.AddClip(animation.automaticClip);
    AddMotion(clip, winner, parts);
    // Three messages go out as the frame begins to tilt in. The review waits until 2.2 seconds,
    // when the last track, ending at 1.8, has come to rest.
    clip.Message(TILTS_IN, Winner::TILT_SOUND_EVENT)
        .Message(TILTS_IN, Winner::SPIRAL_EVENT)
        .Message(TILTS_IN, Winner::SET_TIMER_EVENT)
        .Message(ASKS, Winner::REVIEW_EVENT);
}

}  // namespace

void AddWinnerPanel(const PuzzleStage& stage) {
    Object& panel =
        Blocker(Group(stage.canvas, screen::WINNER_PANEL_HOLDER), screen::WINNER_PANEL, Whole(), theme::INK)
            .Owner();
    // Switched off before its components are added, so the panel is inactive throughout its
    // building.
    panel.SetActive(false);
    panel.Add<BoxCollider>();
    auto& winner = panel.Add<Winner>();
    winner.gamePlayManager = stage.game;
    winner.canGroup = panel.Add<CanvasGroup>();
    winner.Spiral = Art(panel, "spiral", Centred(Vec2(SPIRAL_DIAMETER), FRAME_CENTRE));

    Object& confetti = AddConfetti(panel);
    Object& frame = AddFrame(panel, winner);
    Object& headline =
        Label(panel, "Headline", Centred({1200, 160}, {0, HEADLINE_Y}), "WELL DONE!", HEADLINE, theme::PAPER)
            .Owner();
    // Needs winner.Spiral to be set already, because the list dereferences it. A braced list is
    // evaluated from left to right, so the controls are added after the headline.
    AddAnimation(panel, winner,
                 {winner.Spiral->Owner(), frame, headline, AddControls(panel, winner), confetti});
    stage.game.winnerScreen = panel;
}

}  // namespace quillory::overlay
