/// The step loader of the legacy backend. Dismissing the update popup runs its first step, which is never
/// answered, so nothing reaches the others.
#include "app/loading_scene_controller.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/configuration.h"
#include "net/catalogue_cache.h"
#include "net/legacy/ios_wrapper.h"
#include "net/network_controller.h"
#include "platform/preferences.h"

namespace quillory {

namespace {

// The order here is the order in which the steps run: lodingStep starts at 0 and is matched
// against these values, so moving or inserting an entry reorders the whole sequence.
enum LoadingStep { Configuration, ServerTime, Catalogue, UserState, Storage };

constexpr const char* CHANGE_USER = "ChangeUser";

}  // namespace

void QLLoadingSceneController::UpdateLoadingTask() {
    Log("~~~ Legacy user {}", Parse::ParseUser::CurrentUser() ? "exists" : "is null");
    // The counter moves on before the step runs, so a step may call UpdateLoadingTask from within
    // itself. At 2, Catalogue runs with the counter already at 3, and a cached catalogue's nested
    // call goes on to UserState. Past Storage a call does nothing.
    switch (lodingStep++) {
        case Configuration: return director->Network()->GameConfigRequest(this);
        case ServerTime: return director->Network()->Heartbeat(false);
        case Catalogue: return CheckLocalMetaData();
        case UserState: return LoadUserState();
        case Storage:
            return QLIOSWrapper::InitAmazonSDK(QLConstants::AWS_SECRET_ACCESS_KEY(),
                                               QLConstants::AWS_ACCESS_KEY_ID(), QLConstants::BUCKET());
        default: return;
    }
}

void QLLoadingSceneController::CheckLocalMetaData() {
    // A catalogue taken from the cache needs no request, so the next step follows at once;
    // otherwise the two MetaDataRequest answers below carry the sequence on.
    if (TakeCachedCatalogue()) return UpdateLoadingTask();
    director->Network()->MetaDataRequest(this);
}

void QLLoadingSceneController::LoadUserState() {
    Log("~~~Create user");
    if (platform::Prefs().HasKey(CHANGE_USER)) {
        Log("~~~Change user to {}", platform::Prefs().GetString(CHANGE_USER));
    }
}

void QLLoadingSceneController::GameConfigRequestFailure() {
    // A failed request still leaves the configuration populated, and the sequence goes on without
    // comparing picture versions or checking for an update.
    QLConfigurationModel::PopulateConfigurations();
    UpdateLoadingTask();
}

/// A legacy object holds no values, so the configuration is the local one all the same.
void QLLoadingSceneController::GameConfigRequestSuccess(const Parse::ParseObject& /*configuration*/) {
    QLConfigurationModel::PopulateConfigurations();
    ComparePictureVersions();
    // The next step isn't started from here, unlike after a failure: this path ends in the update
    // check.
    CheckForUpdate(false);
}

void QLLoadingSceneController::MetaDataRequestFailure() {
    // An empty model takes the place of the missing catalogue, so the steps that follow find an
    // object and not null.
    director->MetaDataModel = std::make_shared<QLMetaDataModel>();
    UpdateLoadingTask();
}

void QLLoadingSceneController::MetaDataRequestSuccess(const std::string& text) {
    director->MetaDataModel = AdoptServerCatalogue(text);
    // A null result from AdoptServerCatalogue counts as a failed request, whose handler replaces
    // the null with an empty model before going on.
    director->MetaDataModel ? UpdateLoadingTask() : MetaDataRequestFailure();
}

}  // namespace quillory
