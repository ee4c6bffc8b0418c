/*
 * Starts the director with the stored sound settings, and decides whether the random-puzzle-for-ad
 * feature is on, in general or for the player's group. The group is worked out from the display
 * name on each call and then looked up in the configuration's list.
 */
#include "core/game_director.h"

#include <stdexcept>

#include "core/analytics.h"
#include "core/constants.h"
#include "core/director_hooks.h"
#include "core/links.h"
#include "core/model/configuration.h"
#include "core/model/user.h"
#include "core/sound_fx_manager.h"
#include "core/utility.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "platform/unicode.h"

namespace quillory {

DirectorHooks& Hooks() {
    if (!*registeredDirectorHooks) throw std::logic_error("the director's hooks are not registered");
    return **registeredDirectorHooks;
}

Static<std::string> GameDirector::DEVICE_TYPE;
Static<int> GameDirector::LastRandomNumber{-1};

void GameDirector::Start() {
    DEVICE_TYPE = "Android";
    isPhone = IsDevicePhone();
    gameSettings.musicEnabled = platform::Prefs().GetInt(QLConstants::MUSIC_STATE, 1) == 1;
    gameSettings.sfxEnabled = platform::Prefs().GetInt(QLConstants::SFX_STATE, 1) == 1;
    QLAnalytics::GameLaunchedEvent();
    RestartClock();
}

bool GameDirector::IsDevicePhone() const {
    return Utility::IsPhoneScreen();
}

// Loads nothing itself: it leaves the pack's id and a flag for whoever checks them later.
void GameDirector::LoadSceneWithPackId(const std::string& packId) {
    subcategoryIdFromPush = packId;
    cameFromNotification = true;
}

void GameDirector::RateUs() {
    QLAnalytics::RateusTapEvent();
    PlayClick();
    if (*DEVICE_TYPE != "IOS") OpenLink(QLConfigurationModel::storeLink);
}

// "Player4821" gives "1"; a name without "Player" has no group. That test also ensures the name is
// not empty when its last character is taken.
std::optional<std::string> GameDirector::GetUserGroup() const {
    if (!UserModel || UserModel->DisplayName.find("Player") == std::string::npos) return std::nullopt;
    return platform::ToUtf8(platform::ToUtf16(UserModel->DisplayName).back());
}

bool GameDirector::IsFeatureRandomPuzzleForAdEnabled() const {
    return QLConfigurationModel::featureRandomPuzzleForAdEnabled;
}

// A plain text search: with "135" configured, groups "1", "3" and "5" are in. An empty id would
// match any list.
bool GameDirector::IsFeatureRandomPuzzleForAdForGroupEnabled(const std::string& groupId) const {
    return QLConfigurationModel::featureRandomPuzzleForAdTesting.find(groupId) != std::string::npos;
}

// A player without a group is never in the test, whatever the list holds.
bool GameDirector::IsFeatureRandomForAdForCurrentUserEnabled() const {
    const auto group = GetUserGroup();
    return group && IsFeatureRandomPuzzleForAdForGroupEnabled(*group);
}

}  // namespace quillory
