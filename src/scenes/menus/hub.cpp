/*
 * Builds the hub canvas: the profile button, the profile panel, the settings card and the dark
 * backdrop behind them. BuildHub adds the hub and profile controllers first, because the builders
 * store parts in them and connect taps to them as they go. It then links the controllers of hub,
 * profile and settings to one another. The button, backdrop and settings card start inactive. The
 * activity indicator is a template of its own and shares only the look.
 */
#include "scenes/menus/hub.h"

#include "core/screen_names.h"
#include "engine/ui/row_layout.h"
#include "menus/hub/avatar_handler.h"
#include "menus/hub/popup_slide.h"
#include "menus/hub/profile_button_handler.h"
#include "menus/hub/profile_view_controller.h"
#include "menus/hub/setting_screen_controller.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/widgets.h"
#include "scenes/menu_scene.h"
#include "widgets/adjusters.h"

namespace quillory {

using namespace kit;
using theme::STEP;

namespace {

constexpr const char* NAMELESS_PLAYER = "Player";

// Centres a button of finger height in the menu bar, with the same margin above and below.
constexpr float EDGE_MARGIN = (MENU_BAR_HEIGHT - theme::FINGER) / 2;
constexpr float HEADER_AVATAR = 80;
constexpr int HEADER_CHARACTER_WIDTH = 16;

constexpr float PROFILE_MARGIN = 3 * STEP;
constexpr float PROFILE_AVATAR = 256;
constexpr float STAT_HEIGHT = 15 * STEP;

constexpr float SETTINGS_WIDTH = 1000;
constexpr float SETTINGS_PITCH = theme::BUTTON_HEIGHT + 2 * STEP;

/// Over the download bar, beneath the message popups.
constexpr int ACTIVITY_SORTING_ORDER = 30000;

bool OffersSocialConnect() {
    return platform::SocialLogin::Current() != nullptr;
}

// Used by both the profile panel and the settings card. The button is made even without a social
// login, but then stays hidden, so the members that refer to it are set either way.
Button& ConnectButton(Object& parent, const Spot& spot, QLProfileViewController& profile) {
    Button& button = TextButton(parent, "Button - Connect", spot, "CONNECT", tone::INK, Icon::Person);
    button.Owner().SetActive(OffersSocialConnect());
    return button.OnTap(profile, &QLProfileViewController::OnFacebookButtonPressed);
}

// Called once for the header and once for the panel. Both handlers go on the profile's own object,
// so they are told apart by the reference returned here, not by their owner.
QLAvatarHandler& Avatar(Object& parent, const Spot& spot, QLProfileViewController& profile) {
    Object& frame = Art(parent, "avatar", spot).Owner();
    auto& avatar = profile.Owner().Add<QLAvatarHandler>();
    avatar._image = Picture(frame, "Photo", Whole());
    // The ring is half the size of its frame: 40 in the header's 80, and 128 in the panel's 256.
    avatar._indicator = Spinner(frame, "Indicator", Centred(frame.Size() / 2.0f), theme::PAPER);
    avatar._indicator->SetActive(false);
    return avatar;
}

Object& BuildProfileButton(Object& canvas, QLProfileViewController& profile, QLMainMenuHudController& hub) {
    // The tap area is two steps narrower than the room that screens keep free. The visible pill
    // inside it hangs from the right edge.
    const Spot spot =
        At(anchor::TOP_RIGHT, Vec2(-EDGE_MARGIN), {PROFILE_BUTTON_ROOM - 2 * STEP, theme::FINGER});
    auto& button = Group(canvas, "Button - Profile", spot).Add<Button>();
    button.OnTap(hub, &QLMainMenuHudController::OnProfileButtonClick);
    // Begins as a circle, as wide as it is high with half of that as its corner. The row layout
    // added below arranges the avatar and the name in it.
    Object& pill = Rounded(Dress(button), "Face", At(anchor::RIGHT, {0, 0}, Vec2(theme::FINGER)),
                           theme::INK_RAISED, theme::FINGER / 2)
                       .Owner();
    profile._avatarHeader = Avatar(pill, Centred(Vec2(HEADER_AVATAR)), profile);
    profile._headerName =
        Label(pill, "Name", Centred({0, 3 * STEP}), NAMELESS_PLAYER, theme::BADGE, theme::PAPER);
    profile._adjustText = profile._headerName->Owner().Add<AdjustWidthWithText>();
    profile._adjustText->charWidth = HEADER_CHARACTER_WIDTH;
    pill.Add<RowLayout>(STEP / 2, STEP);
    button.Owner().SetActive(false);
    return button.Owner();
}

// The tile's 15 steps are used up exactly: 1.5 free, 4 for the icon, 5 for the value, 3 for the
// caption and 1.5 free.
Text& Statistic(Object& container, float top, Icon icon, const std::string& caption, std::string value) {
    const Spot spot = Top(STAT_HEIGHT, {PROFILE_MARGIN, top, PROFILE_MARGIN, 0});
    Object& tile = Rounded(container, "Statistic - " + caption, spot, theme::PAPER_SHADE).Owner();
    Glyph(tile, "Icon", Top(4 * STEP, {.top = 1.5f * STEP}), icon, 3.5f * STEP, theme::TEAL);
    Label(tile, "Caption", Bottom(3 * STEP, {.bottom = 1.5f * STEP}), caption, theme::SMALL, theme::INK_SOFT);
    return Label(tile, "Value", Top(5 * STEP, {.top = 5.5f * STEP}), std::move(value), theme::TITLE,
                 theme::INK);
}

void AddProfileActions(Object& container, float top, QLProfileViewController& profile,
                       QLMainMenuHudController& hub) {
    // Rows are counted from 0 below top and use the same pitch as the settings card.
    const auto row = [top](float number) {
        return Top(theme::BUTTON_HEIGHT, {PROFILE_MARGIN, top + number * SETTINGS_PITCH, PROFILE_MARGIN, 0});
    };
    TextButton(container, "Button - Feedback", row(0), "FEEDBACK", tone::MAIN, Icon::Mail)
        .OnTap(hub, &QLMainMenuHudController::FeedbackButtonTap);
    profile.button = ConnectButton(container, row(1), profile);
}

void BuildProfilePanel(QLProfileViewController& profile, QLMainMenuHudController& hub) {
    // The parent has no width and lies on the screen's right edge, so at rest half of this
    // container is on either side. Moved right by SIDE_PANEL_REACH it is just out of view, and
    // moved left by as much it is wholly in view.
    Object& container =
        Group(profile.Owner(), screen::PROFILE_CONTAINER, Centred({2 * SIDE_PANEL_REACH, WORLD_HEIGHT}));
    // The shadow comes before the face, which then covers all but its rim.
    SoftShadow(container);
    Blocker(container, "Face", Whole(), theme::PAPER);
    Object& head = Fill(container, "Head", Top(37 * STEP), theme::INK).Owner();
    // The right inset keeps the title out of the square that the close button takes up.
    Label(head, "Title", Top(MENU_BAR_HEIGHT, {.left = PROFILE_MARGIN, .right = MENU_BAR_HEIGHT}), "PROFILE",
          theme::TITLE, theme::PAPER, anchor::LEFT);
    IconButton(container, "Button - Close", At(anchor::TOP_RIGHT, {0, 0}, Vec2(MENU_BAR_HEIGHT)), Icon::Close,
               tone::ON_INK, 5.5f * STEP)
        .OnTap(profile, &QLProfileViewController::OnCloseButtonPressed);
    profile._avatarProfile = Avatar(head, At(anchor::TOP, {0, -11.5f * STEP}, Vec2(PROFILE_AVATAR)), profile);
    profile._name = Label(head, "Name", Bottom(7.5f * STEP, {2 * STEP, 0, 2 * STEP, STEP}), NAMELESS_PLAYER,
                          theme::BUTTON, theme::PAPER);

    // Measured from the head's actual height, so a change to the head moves the statistics and
    // actions along with it.
    const float top = head.Size().y + PROFILE_MARGIN;
    profile._completedGames = Statistic(container, top, Icon::Piece, "Puzzles completed", "0");
    profile._fastestTimeToCompletePuzzle =
        Statistic(container, top + STAT_HEIGHT + 2 * STEP, Icon::Timer, "Fastest time", "--:--:--");
    // Two tiles of 15 steps, each with a gap of 2, put the first action 34 steps below top.
    AddProfileActions(container, top + 2 * (STAT_HEIGHT + 2 * STEP), profile, hub);
    profile._container = container;
}

QLSettingScreenController& BuildSettingsPanel(Object& canvas, QLProfileViewController& profile) {
    using Settings = QLSettingScreenController;
    // The connect row counts only when it is offered, so the card does not end in an empty row.
    const float rows = OffersSocialConnect() ? 4 : 3;
    const Vec2 size{SETTINGS_WIDTH, CARD_HEADER + rows * SETTINGS_PITCH + CARD_MARGIN};
    Object& card = Card(canvas, "Panel - Settings", size, "SETTINGS");
    const auto row = [](float number, float gap = 0) {
        return Top(theme::BUTTON_HEIGHT,
                   {CARD_MARGIN, CARD_HEADER + number * SETTINGS_PITCH + gap, CARD_MARGIN, 0});
    };

    auto& settings = card.Add<Settings>();
    settings.musicButton = SwitchRow(card, row(0), Icon::Music, "Music");
    settings.musicButton->uponToggleOn.Subscribe(settings, &Settings::ToggleMusicOn);
    settings.musicButton->uponToggleOff.Subscribe(settings, &Settings::ToggleMusicOff);
    // The gap between the first two rows is two steps, and the rule starts one step into it.
    Fill(card, "Rule", Top(3, {CARD_MARGIN, CARD_HEADER + SETTINGS_PITCH - STEP, CARD_MARGIN, 0}),
         theme::PAPER_SHADE);
    settings.soundButton = SwitchRow(card, row(1), Icon::Sound, "Sound effects");
    settings.soundButton->uponToggleOn.Subscribe(settings, &Settings::ToggleSFXOn);
    settings.soundButton->uponToggleOff.Subscribe(settings, &Settings::ToggleSFXOff);
    // The extra two steps set the buttons apart from the switches. They take the place of the
    // unused gap after the last row, so the card needs no more height for them.
    TextButton(card, "Button - Contact", row(2, 2 * STEP), "CONTACT US", tone::ON_PAPER, Icon::Mail)
        .OnTap(settings, &Settings::OnContactUsPressed);
    settings.button = ConnectButton(card, row(3, 2 * STEP), profile);
    CloseButton(card).OnTap(settings, &Settings::OnCloseButtonPressed);
    // Hidden at the end, once its parts are built and connected.
    card.SetActive(false);
    return settings;
}

}  // namespace

QLMainMenuHudController& BuildHub(Object& canvas) {
    auto& hub = canvas.Add<QLMainMenuHudController>();
    hub.hudCanvas = canvas;

    // It has no width: its middle is the screen's right edge, which the container slides across.
    Object& panel = Group(canvas, screen::PROFILE, Right(0));
    auto& profile = panel.Add<QLProfileViewController>();
    // The avatar and name in this button are stored in the profile controller, so the controller
    // has to exist before it.
    canvas.Add<ProfileButtonHandler>().ProfileButton = BuildProfileButton(canvas, profile, hub);

    hub.transparentBG = Backdrop(canvas, "Transparent BG");
    // A tap beside an open panel lands on the backdrop and goes to the hub.
    hub.transparentBG->Add<Button>().OnTap(hub, &QLMainMenuHudController::OnBackgroundPressed);
    hub.transparentBG->SetActive(false);

    BuildProfilePanel(profile, hub);
    // The panel was made before the button and the backdrop and would lie beneath them. It moves
    // to the top here, and the settings card, built next, goes over it.
    panel.SetAsLastSibling();
    auto& settings = BuildSettingsPanel(canvas, profile);

    settings.menuController = hub;
    profile.menuController = hub;
    profile.settingController = settings;
    // Valid from here on because BuildProfilePanel has set the container.
    hub.profileView = profile._container;
    hub.profileViewController = profile;
    hub.settingMenu = settings.Owner();
    return hub;
}

void BuildActivityIndicator(Object& indicator) {
    // With its own canvas the indicator has its own place in the order, far above the -1 to 1 of
    // the menu canvases.
    indicator.Add<Canvas>(ACTIVITY_SORTING_ORDER);
    Object& plate = Panel(indicator, "Plate", Centred(Vec2(15 * STEP)));
    Spinner(plate, "Spinner", Centred(Vec2(8 * STEP)));
}

}  // namespace quillory
