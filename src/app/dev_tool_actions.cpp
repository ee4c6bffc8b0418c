/// What the developer panel's buttons do.
#include "app/dev_tool.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/configuration.h"
#include "core/model/user.h"
#include "core/screen_names.h"
#include "core/share_utility.h"
#include "core/sound_fx_manager.h"
#include "core/utility/cipher.h"
#include "engine/ui/input_field.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "services/local_notification_controller.h"

namespace quillory {

using platform::Prefs;

namespace {

// Pairs of seconds and id, and each test notification has an id of its own.
constexpr struct { int seconds, id; } TEST_NOTIFICATIONS[] = {{5, 13}, {10, 14}, {15, 15}};

constexpr const char* CIPHER_TEST_TEXT = "Every piece has its place";
constexpr int CIPHER_ITERATIONS = 2;
constexpr int CIPHER_KEY_BITS = 256;

std::string Setting(const char* name) {
    return platform::Device::Current().Setting(name);
}

// Both directions go through here with the same settings, hash, iterations and key size, because
// decrypting gives the text back only if all of them match. The parameter's type also obliges
// Encript and Decript to share one signature.
std::string RunCipher(decltype(&Utility::Encript) direction, const std::string& text) {
    return direction(text, Setting("DEV_CIPHER_PASS_PHRASE"), Setting("DEV_CIPHER_SALT"), "SHA1",
                     CIPHER_ITERATIONS, Setting("DEV_CIPHER_INIT_VECTOR"), CIPHER_KEY_BITS);
}

}  // namespace

void DevTool::UpdateUserDisplayDev() {
    const UserPtr user = Director().UserModel;
    if (!user) return;
    // The model is changed first and the label reads from it, so the panel shows what was stored.
    // Without a user model the button does nothing.
    user->DisplayName = currentUserDisplayNameInput->GetText();
    currentUserDisplayNameText->SetText(user->DisplayName);
    // The hub is looked up on each call and skipped if there is none, since the panel can be open
    // in any scene.
    if (auto* hub = FindComponent<QLMainMenuHudController>()) hub->UpdateDisplayName();
}

void DevTool::UpdateUserGroupsDev() {
    QLConfigurationModel::featureRandomPuzzleForAdTesting = featureRandomPuzzleForAdGroupsInput->GetText();
    featureRandomPuzzleForAdGroupsText->SetText(QLConfigurationModel::featureRandomPuzzleForAdTesting);
}

void DevTool::ShuffleSwitchOnOff() {
    shuffle = !shuffle;
    ShowShuffle();
}

void DevTool::FinishPuzzleButtonClick() {
    // The panel waits inactive, where a look-up from the scene's top would not find it.
    const Object* canvas = FindObject(std::string("/") + screen::STATIC_CANVAS);
    // The search starts at the canvas and goes down through the holder to the panel. A missing
    // canvas or panel ends in a log line.
    const std::string path = std::string(screen::WINNER_PANEL_HOLDER) + "/" + screen::WINNER_PANEL;
    Object* winnerPanel = canvas ? canvas->FindChild(path) : nullptr;
    if (!winnerPanel) return Log("~~~ Can't find {}", screen::WINNER_PANEL);
    // Shows the winner panel directly; this method moves no pieces on the board.
    winnerPanel->SetActive(true);
}

void DevTool::TestLocalNotification() {
    for (const auto [seconds, id] : TEST_NOTIFICATIONS)
        Director().LocalNotifications()->TestNotification(seconds, id);
}

void DevTool::TestItem17() {
    Sounds().PlayMusicTest();
}

void DevTool::TestCryptDecript() {
    try {
        // The round trip logs the encrypted text and then the decrypted one, which should read the
        // same as CIPHER_TEST_TEXT.
        const std::string encrypted = RunCipher(Utility::Encript, CIPHER_TEST_TEXT);
        Log("{}", encrypted);
        Log("{}", RunCipher(Utility::Decript, encrypted));
        // Reached only when neither direction has thrown, so a failed cipher sends no mail.
        ShareUtility::SendEmailWithAttachment("subject", "body", QLConstants::SUPPORT_EMAIL(), encrypted);
    } catch (const std::runtime_error& failure) {
        LogError("The cipher test failed; check the DEV_CIPHER settings. {}", failure.what());
    }
}

void DevTool::ResetP() {
    // This takes the recorded server switch and the stored catalogue and store versions with it,
    // so the next start compares against the defaults.
    Prefs().DeleteAll();
}

void DevTool::CloseApp() {
    Quit();
}

}  // namespace quillory
