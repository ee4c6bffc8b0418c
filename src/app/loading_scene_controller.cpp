/*
 * Takes the game from launch to the menu. Loading awaits the server time, the sign-in, the
 * configuration and the catalogue in that order, because each step relies on what the one before
 * it obtained. Requests go out through the cloud manager, and a task waits on the manager's flag
 * until the answer is in. Without a server time these steps are skipped, and StartServices fills
 * the gaps before the assets are installed and the menu is loaded. The button handlers at the end
 * answer the popup that offers a newer build.
 */
#include "app/loading_scene_controller.h"

#include "core/built_in_assets.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/links.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "core/model/profile.h"
#include "core/popup_controller.h"
#include "net/catalogue_cache.h"
#include "net/cloud_logic_manager.h"
#include "net/network_controller.h"
#include "platform/preferences.h"
#include "puzzle_screens/tips_controller.h"
#include "store/discovery/recommendation_controller.h"

namespace quillory {

namespace {

using platform::Prefs;

/// Lets the loading screen be drawn before the install holds up a frame.
constexpr double INSTALL_DELAY_SECONDS = 0.01;

CloudLogicManager& Cloud() {
    return *CloudLogicManager::Instance();
}

/// Until the answer to a request has cleared its flag.
Wait While(const bool& isProcessing) {
    // The flag is held by reference, so it must outlive the wait, as members of the cloud manager
    // do. A request has to raise its flag before the wait begins, or the wait ends at once.
    return Until([&isProcessing] { return !isProcessing; });
}

}  // namespace

void QLLoadingSceneController::Start() {
    director = GameDirector::Instance();
    buildVersion->SetText(QLConstants::QL_VERSION);
    platform::Device::Current().KeepAwake(true);
    StartTask(&QLLoadingSceneController::Loading);
}

Task QLLoadingSceneController::Loading() {
    co_await FetchServerTime();
    if (director->isServerTimeFetched) {
        co_await SignIn();
        co_await FetchConfiguration();
        co_await FetchCatalogue();
    }
    StartServices();
    StartTask(&QLLoadingSceneController::LoadAssets);
}

Task QLLoadingSceneController::FetchServerTime() {
    // Taken from the profile before any request, so the director has the user's model even if the
    // network steps are skipped.
    director->UserModel = CloudProfile::CurrentProfile->UserModel;
    director->Network()->Heartbeat(true);
    while (!director->heartbeatCallCompleted) co_await NextFrame();
}

Task QLLoadingSceneController::SignIn() {
    // Only a profile that is not yet initialised signs up. The token check below runs for new and
    // returning players alike.
    if (!CloudProfile::CurrentProfile->Initialized) {
        Cloud().SendSignUpRequest(false);
        co_await While(Cloud().isSignInProcessing);
    }
    co_await Cloud().CheckAccessToken();
    // Signing up may have failed, so both conditions are tested again before the profile is
    // synchronised.
    if (!CloudProfile::CurrentProfile->Initialized || !CloudLogicManager::HasValidToken()) co_return;
    Cloud().SendSynchronizeProfileRequest();
    co_await While(Cloud().isRequestProcessing);
}

Task QLLoadingSceneController::FetchConfiguration() {
    // Without a token the configuration is populated with no request, and neither the picture
    // versions nor the build are compared.
    if (!CloudLogicManager::HasValidToken()) co_return QLConfigurationModel::PopulateConfigurations();
    Cloud().SendGetConfigurationRequest();
    co_await While(Cloud().isRequestProcessing);
    ComparePictureVersions();
    CheckForUpdate(true);
}

Task QLLoadingSceneController::FetchCatalogue() {
    // The cache is tried first even without a token, because it may hold the catalogue already. A
    // hit sends no request.
    if (TakeCachedCatalogue() || !CloudLogicManager::HasValidToken()) co_return;
    Cloud().SendGetMetaDataRequest();
    co_await While(Cloud().isRequestProcessing);
}

/// Without one the wait will be longer, and the player gets a tip to read.
bool QLLoadingSceneController::TakeCachedCatalogue() {
    // The wanted version comes from the configuration, so this has to run after
    // FetchConfiguration.
    metaVersion = QLConfigurationModel::metaDataVersionAndroid;
    director->MetaDataModel = CachedCatalogueOfVersion(metaVersion);
    if (!director->MetaDataModel && tipsController) tipsController->ShowTip();
    return director->MetaDataModel != nullptr;
}

void QLLoadingSceneController::StartServices() {
    // Covers the start without a server time, where FetchConfiguration never ran.
    if (!QLConfigurationModel::isInitialized) QLConfigurationModel::PopulateConfigurations();
    // An empty catalogue stands in for one that was neither cached nor fetched, so the code after
    // this does not meet a null model.
    if (!director->MetaDataModel) director->MetaDataModel = std::make_shared<QLMetaDataModel>();
    // The menus are worth reaching even without recommendations.
    Guarded([this] {
        director->Recommendations()->InitRecommendations();
        director->Recommendations()->UpdateRecommendationsOnStart();
    });
    Cloud().StartCheckTokenProcedure();
}

Task QLLoadingSceneController::LoadAssets() {
    co_await Seconds(INSTALL_DELAY_SECONDS);
    InstallBuiltInAssetsIfNeeded();
    QLPopupController::Instance()->ClearQueue();
    LoadSceneAsync(QLConstants::MENU_SCENE);
}

void QLLoadingSceneController::ComparePictureVersions() {
    const std::string& storeVersion = QLConfigurationModel::storeVersion;
    // With nothing stored, STORE_VERSION_LOCAL counts as the version on the device, so a fresh
    // install loads the store images only if the configuration names another one.
    if (Prefs().GetString(QLConstants::STORE_VERSION, QLConstants::STORE_VERSION_LOCAL) != storeVersion) {
        director->loadStoreImages = true;
        Prefs().SetString(QLConstants::STORE_VERSION, storeVersion);
        Prefs().Save();
    }
    // The store records this one, when it has rebuilt its banners.
    if (Prefs().GetString(QLConstants::FEATURED_PACKS_VERSION) !=
        QLConfigurationModel::featuredPacksVersion) {
        director->loadFeaturedPacksImages = true;
    }
}

void QLLoadingSceneController::CheckForUpdate(bool isCloud) {
    using namespace QLConstants;
    if (QLConfigurationModel::isShowUpdatePopup &&
        QL_BUILD_VERSION < QLConfigurationModel::buildVersionAndroid) {
        isUpdatePopup = true;
        // The popup appears when the build is older than the newest, and is optional if the build
        // still reaches the forced version. For build 40 with 45 as the newest, a forced version
        // of 38 makes it optional and one of 42 does not.
        const bool isOptional = QL_BUILD_VERSION >= QLConfigurationModel::forceUpdateVersionAndroid;
        QLPopupController::Instance()->ShowSingleButtonPopup(this, UPDATE_GAME, HURRAY_TITLE, UPDATE_TEXT,
                                                             isOptional);
    } else if (!isCloud) {
        // FetchConfiguration passes true and carries on with the loading by itself, so it never
        // comes this way.
        UpdateLoadingTask();
    }
}

void QLLoadingSceneController::OKButtonPressed() {
    AnswerPopup();
    // Other popups can report to this handler too, and only the one about an update may open the
    // store and quit the game.
    if (!isUpdatePopup) return;
    OpenLink(QLConfigurationModel::storeLink);
    Quit();
}

void QLLoadingSceneController::CancelButtonPressed() {
    // Cleared so that OK on a later popup does not lead to the store.
    isUpdatePopup = false;
    AnswerPopup();
    UpdateLoadingTask();
}

}  // namespace quillory
