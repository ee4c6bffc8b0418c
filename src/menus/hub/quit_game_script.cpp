/*
 * Asks for the daily notifications when the app is paused, except while a social connect or a pack
 * download is running.
 */
#include "menus/hub/quit_game_script.h"

#include "core/game_director.h"
#include "services/local_notification_controller.h"

namespace quillory {

void QLQuitGameScript::OnApplicationPause(bool paused) {
    GameDirector& director = Director();
    if (!paused || director.IsFacebookConnect || director.isPackDownloadRunning) return;
    director.LocalNotifications()->DailyNotifications();
}

}  // namespace quillory
