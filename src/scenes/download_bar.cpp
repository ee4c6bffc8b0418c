/*
 * Builds the download manager's object with a camera and a canvas of its own, and on that canvas a
 * bar with a text, a progress track and a button for each state. The parts are handed to the
 * manager through its fields, and a tap on a button calls back one of the manager's methods. Three
 * constants describe the states, and BuildState turns each into a group over the same row. The
 * state groups and the camera's object are left inactive, so nothing shows until they are switched
 * on.
 */
#include "scenes/download_bar.h"

#include "app/menu_screen_finder.h"
#include "net/store_kit_handler.h"
#include "scenes/kit/kit.h"
#include "widgets/subcategory_progress.h"

namespace quillory {

using namespace kit;

namespace {

using Manager = QLStoreKitHandler;

/// Over every canvas of the menus, and under the message popup.
constexpr int BAR_DEPTH = 12;

constexpr float CONTENT_WIDTH = 1600;
constexpr float SIGN_SIZE = 5 * theme::STEP;
constexpr Vec2 BUTTON_SIZE{20 * theme::STEP, 6 * theme::STEP};
constexpr float TEXT_WIDTH = 30 * theme::STEP;
constexpr float GAP = 2 * theme::STEP;

/// How the bar looks in one of its states: a sign at the left, and the one thing to do at the right.
struct State {
    const char* name;
    const char* caption;
    Icon sign, buttonIcon;
    Tone signTone, buttonTone;
    // A pointer to a method needs no manager yet, so the states can be constants; BuildState binds
    // it to one.
    void (Manager::*action)();
};

constexpr State DOWNLOADING{
    "Cancel", "CANCEL", Icon::Download, Icon::Close, tone::MAIN, tone::ON_INK, &Manager::CancelButtonClicked};
constexpr State FAILED{
    "Retry", "RETRY", Icon::Warning, Icon::Restart, tone::DANGER, tone::MAIN, &Manager::RetryButtonClicked};
constexpr State COMPLETE{
    "Play", "PLAY", Icon::Check, Icon::Play, tone::AMBER, tone::MAIN, &Manager::PlayButtonClicked};

// The group fills the row, so the three states lie on the same ground and two active at once would
// draw over each other.
Object& BuildState(Object& row, Manager& manager, const State& state) {
    Object& group = Group(row, state.name);
    RoundFace(Group(group, "Sign", Left(SIGN_SIZE)), "Disc", state.signTone, state.sign, SIGN_SIZE);
    // A finger finds the button over the bar's whole height.
    Object& area = Group(group, fmt::format("Button - {} Download", state.name), Right(BUTTON_SIZE.x));
    auto& button = area.Add<Button>();
    button.OnTap(manager, state.action);
    // Face fills its parent, so the pill holds it to BUTTON_SIZE while the area around it is as
    // high as the row.
    Face(Group(Dress(button), "Pill", Centred(BUTTON_SIZE)), "Face", state.buttonTone, state.caption,
         state.buttonIcon);
    group.SetActive(false);
    return group;
}

void BuildRow(Object& row, Manager& manager) {
    manager._downloadText = Label(row, "Download Text", Left(TEXT_WIDTH, {.left = SIGN_SIZE + GAP}), "",
                                  theme::STRONG, theme::PAPER, anchor::LEFT);

    // The track begins where the text's box ends, 37 steps in, and stops two gaps short of the
    // button, which leaves it 1600 units less 61 steps.
    const float trackLeft = SIGN_SIZE + GAP + TEXT_WIDTH;
    const Vec2 track{CONTENT_WIDTH - trackLeft - BUTTON_SIZE.x - 2 * GAP, 1.5f * theme::STEP};
    manager.progressBar =
        ProgressBar(row, "Download Progress", At(anchor::LEFT, {trackLeft, 0}, track), theme::INK_RAISED)
            .Owner();
    manager.progressSlider = manager.progressBar->Add<QLSubcategoryProgress>();

    manager.cancelButton = BuildState(row, manager, DOWNLOADING);
    manager.retryButton = BuildState(row, manager, FAILED);
    manager.playButton = BuildState(row, manager, COMPLETE);
}

void BuildBar(Object& bar, Manager& manager) {
    // The negative inset lifts the band by its own height, so it lies just above the bar and is
    // darkest where it meets it.
    Gradient(bar, "Shadow", Top(GAP, {.top = -GAP}), theme::SHADOW, anchor::BOTTOM);
    Blocker(bar, "PlayButtonCollider", Whole(), theme::INK);
    Fill(bar, "Edge", Top(4), theme::INK_RAISED);
    BuildRow(Group(bar, "Row", Centred({CONTENT_WIDTH, Manager::BAR_HEIGHT})), manager);
    // Added after the row, so that while it is active it lies over the buttons and takes their
    // touches.
    manager._downloadBlocker = Blocker(bar, "Download Blocker", Whole(), theme::DIM).Owner();
    manager._downloadBlocker->SetActive(false);
}

}  // namespace

void BuildDownloadManager(Object& object) {
    auto& manager = object.Add<Manager>();
    manager.menuScreens = object.Add<MenuScreenFinder>();
    manager._camera = object.AddChild("Download Camera");
    Object& canvas =
        Screen(*manager._camera, "Canvas - Download", 0, manager._camera->Add<Camera>(BAR_DEPTH));
    manager.anchor = Group(canvas, "Download Bar", Bottom(Manager::BAR_HEIGHT));
    BuildBar(*manager.anchor, manager);
    // It hides with the bar, so a pack that is unpacked during a puzzle takes no touch away from it.
    manager.blockingView = Blocker(canvas, "Blocking View").Owner();
    manager.blockingView->SetActive(false);
    // The canvas is a child of the camera's object, so this one switch hides the bar and its
    // blockers with it.
    manager._camera->SetActive(false);
}

}  // namespace quillory
