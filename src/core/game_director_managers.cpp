#include "core/game_director.h"
#include "core/sound_fx_manager.h"
#include "net/legacy/image_downloader.h"
#include "net/legacy/remnants.h"
#include "net/network_controller.h"
#include "puzzle/game_state_manager.h"
#include "services/local_notification_controller.h"
#include "store/discovery/premium_pack_timer.h"
#include "store/discovery/recommendation_controller.h"

namespace quillory {

Ref<SoundFxManager> GameDirector::soundManager() {
    return LookUp(managers.sound);
}

Ref<GameStateManager> GameDirector::GameStateManager() {
    return LookUp(managers.gameState);
}

Ref<QLFacebookController> GameDirector::FacebookController() {
    return LookUp(managers.facebook);
}

Ref<QLImageDownloader> GameDirector::ImageDownloader() {
    return LookUp(managers.imageDownloader);
}

Ref<QLRecommendationController> GameDirector::Recommendations() {
    return LookUp(managers.recommendations);
}

Ref<QLLocalNotificationController> GameDirector::LocalNotifications() {
    return LookUp(managers.localNotifications);
}

Ref<QLPremiumPackTimer> GameDirector::PremiumPackTimer() {
    return LookUp(managers.premiumPackTimer);
}

Ref<QLNetworkController> GameDirector::Network() {
    return LookUp(managers.network);
}

}  // namespace quillory
