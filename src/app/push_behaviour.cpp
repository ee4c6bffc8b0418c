/*
 * Receives an opened push notification, finds the pack it names and brings the player to it.
 * Before the home screen has been shown, the id is handed to the director's scene loading; in the
 * menus the pack opens at once; during a puzzle the player is first asked to leave. In that last
 * case the id waits in the director and WasPushOnGamePlay marks the wait, until the menu scene
 * loads and a short delay has passed. The push handler is static, so it reaches the surviving
 * component through Instance() to run its task.
 */
#include "app/push_behaviour.h"

#include <algorithm>

#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/navigation_helper.h"
#include "core/popup_controller.h"
#include "menus/collection/collection_menu.h"
#include "menus/home/home_screen_view_controller.h"
#include "menus/hub/main_menu_hud_controller.h"
#include "platform/device.h"
#include "puzzle/game_play_manager.h"
#include "puzzle_screens/in_game_menu.h"
#include "store/detail/shop_images_controller.h"
#include "store/shop_subcategory_holder.h"

namespace quillory {

namespace {

/// Lets the menus set themselves up after a puzzle, before they are sent elsewhere.
constexpr double RETURN_SECONDS = 0.3;

// Gives an empty string when the notification has no "packId" entry, which the handler treats like
// an empty id.
std::string PackIdIn(const platform::Properties& data) {
    const auto entry = std::ranges::find(data, "packId", &platform::Properties::value_type::first);
    return entry == data.end() ? std::string() : entry->second;
}

template <class T>
Ref<T> InScene() {
    return FindComponent<T>();
}

ShopImagesController& DetailView() {
    return *InScene<ShopSubcategoryHolder>()->shopCollection;
}

void ShowPack(const PackPtr& pack) {
    // Cleared before the view is filled, so that the pack isn't taken for one opened from the
    // store.
    Director().IsCameFromStore = false;
    ShopImagesController& view = DetailView();
    view.Owner().SetLocalPosition({0, 0});
    view.Owner().SetActive(true);
    QLAnalytics::PushNotificationPackSelected(pack->SubCatName);
    view.InitiaizeSubcategory(pack);
}

void LeaveCollection() {
    const auto collection = InScene<QLMyCollectionMenu>();
    // An enlarged picture is removed first, since the back button is then pressed on the
    // collection itself.
    collection->RemoveZoomedImage();
    collection->BackButtonPressed();
}

void OpenInMenus() {
    const auto hub = InScene<QLMainMenuHudController>();
    const PackPtr pack = Director().MetaDataModel->GetSubcategoryWithId(Director().subcategoryIdFromPush);
    // Without the hub or the pack nothing changes, and cameFromNotification keeps its value; it is
    // cleared only once the pack can be opened.
    if (!hub || !pack) return;
    Director().cameFromNotification = false;
    hub->CloseAllPopups();

    const NavigationHelper& screens = *NavigationHelper::Instance();
    // The order of the tests matters: the home screen and the collection can both count as shown,
    // and the home screen then has to win.
    if (screens.IsHomeScreen()) {
        // PLAY may have begun to uncover the collection.
        if (screens.IsMyCollection()) LeaveCollection();
        InScene<HomeScreenViewController>()->OpenPushedPack(pack);
    } else if (screens.IsCollection()) {
        // The detail view is already open, so it is told to change its pack in place. No pack is
        // passed; the id is in the director's subcategoryIdFromPush by now.
        DetailView().ChangePack();
    } else if (screens.IsMyCollection()) {
        LeaveCollection();
        ShowPack(pack);
    } else if (screens.IsMainShop()) {
        ShowPack(pack);
    }
}

// False both before the puzzle scene has a manager and while that manager is still loading its
// board.
bool IsBoardLoaded() {
    const auto& game = Director().GamePlayManager;
    return game && game->isGameLoaded;
}

}  // namespace

void PushBehaviour::OnEnable() {
    SceneLoaded().Subscribe(*this, &PushBehaviour::OnSceneLoaded);
}

void PushBehaviour::OnDisable() {
    // Pairs with the subscription in OnEnable, so a disabled component hears of no scene loads.
    SceneLoaded().Unsubscribe(*this);
}

void PushBehaviour::Start() {
    platform::Device::Current().push->Start(QLConstants::PUSH_APPLICATION_ID(),
                                            QLConstants::PUSH_SENDER_NUMBER(), HandleNotificationOpened);
}

void PushBehaviour::HandleNotificationOpened(const platform::Properties& result) {
    if (result.empty()) return;
    Log("~~~HandleNotificationOpened");
    packId = PackIdIn(result);
    if (packId->empty()) return;

    GameDirector& director = Director();
    const NavigationHelper& screens = *NavigationHelper::Instance();
    // Too early to open anything: the catalogue isn't consulted yet, and the id travels with the
    // scene load.
    if (!screens.HomeShowed) return director.LoadSceneWithPackId(packId);
    if (!director.MetaDataModel->GetSubcategoryWithId(*packId)) {
        return Log("The catalogue has no pack \"{}\" for the notification", *packId);
    }
    // Stored only after the catalogue is known to have the pack, and before either path below, as
    // OpenInMenus reads the id from here.
    director.subcategoryIdFromPush = packId;
    if (!screens.IsGamePlay()) return OpenInMenus();
    WasPushOnGamePlay = true;
    // A second notification during the same puzzle restarts the wait, so that one question is
    // asked and not two. The pack opened later is that of the latest notification.
    Instance()->StopTask(&PushBehaviour::AskToLeavePuzzle);
    Instance()->StartTask(&PushBehaviour::AskToLeavePuzzle);
}

Task PushBehaviour::AskToLeavePuzzle() {
    // "Yes" saves the board, and one that is still being cut would replace the saved game with nothing.
    while (!IsBoardLoaded()) co_await NextFrame();
    const auto menu = InScene<QLInGameMenuController>();
    // The menu is folded, the preview hidden and an open popup backed out of before the question
    // appears, so that it doesn't share the screen with them.
    menu->FoldMenu();
    menu->HidePreviewWindow();
    QLPopupController::Instance()->BackButtonPressed();
    menu->OnPushBackDialog();
}

void PushBehaviour::OnSceneLoaded(const std::string& scene, LoadMode /*mode*/) {
    // The flag is read and cleared only when the menu scene loads, because || skips the exchange
    // for any other scene. A notification opened during a puzzle thus survives other loads and is
    // acted on once.
    if (scene != QLConstants::MENU_SCENE || !std::exchange(*WasPushOnGamePlay, false)) return;
    // The puzzle may have ended before there was a board to ask about.
    StopTask(&PushBehaviour::AskToLeavePuzzle);
    InScene<QLMainMenuHudController>()->CloseAllPopups();
    Invoke(&PushBehaviour::Close, RETURN_SECONDS);
}

// Runs RETURN_SECONDS after the menu scene has loaded. OpenInMenus looks up the hub and the pack
// afresh, so nothing found before the delay is relied on.
void PushBehaviour::Close() {
    OpenInMenus();
}

}  // namespace quillory
