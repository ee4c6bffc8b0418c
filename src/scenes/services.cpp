/*
 * Adds the long-lived service objects under one root and fills the table of sounds. What the
 * services may ask for is registered before the objects that could ask: the shop and menu
 * neighbours ahead of everything, the director's hooks ahead of the director. After that the order
 * of the calls matters in itself, because it is also the order in which the services start.
 */
#include "scenes/services.h"

#include "app/manager_hooks.h"
#include "app/menu_neighbours_in_areas.h"
#include "app/push_behaviour.h"
#include "app/shop_neighbours_in_menus.h"
#include "core/game_director.h"
#include "core/low_memory_trigger.h"
#include "core/popup_controller.h"
#include "core/sound_fx_manager.h"
#include "net/cloud_logic_manager.h"
#include "net/legacy/image_downloader.h"
#include "net/legacy/remnants.h"
#include "net/network_controller.h"
#include "puzzle/game_state_manager.h"
#include "scenes/developer_panel.h"
#include "scenes/download_bar.h"
#include "services/analytics_service_starter.h"
#include "services/local_notification_controller.h"
#include "store/discovery/premium_pack_timer.h"
#include "store/discovery/recommendation_controller.h"

namespace quillory {

namespace {

// Turns a bare name into a path: "dreams" becomes "sounds/dreams.ogg". The name is plain text, so
// a misspelt one still compiles.
SoundFxManager::SoundEntry Sound(const std::string& name) {
    return {"sounds/" + name + ".ogg"};
}

void FillSounds(SoundFxManager& sounds) {
    sounds.generalButton = Sound("generalButton");
    sounds.start_screen_buttons = Sound("start_screen_buttons");
    sounds.category_click = Sound("category_click");
    sounds.select_background = Sound("select_background");
    sounds.puzzle_completion1 = Sound("puzzle_completion1");
    sounds.puzzle_completion2 = Sound("puzzle_completion2");
    sounds.puzzle_completion3 = Sound("puzzle_completion3");
    sounds.puzzle_completion4 = Sound("puzzle_completion4");
    sounds.menu_music_loop = Sound("menu_music_loop");
    // From here on the file names differ from the fields, so a field's name does not tell which
    // file it plays.
    sounds.inGame_music_loop = Sound("dreams");
    sounds.m3 = Sound("serenity");
    sounds.m6 = Sound("accordion");
}

// Takes the nested table by reference and so writes straight into the manager's own entries.
void FillBoardSounds(SoundFxManager::InGameSFX& sounds) {
    sounds.drag_piece_in = Sound("drag_piece_in");
    sounds.drag_piece_out = Sound("drag_piece_out");
    sounds.placement_piece = Sound("placement_piece");
    sounds.place_matching_puzzle_piece = Sound("place_matching_puzzle_piece");
    sounds.move_pieces_in_UI_loop_short = Sound("move_pieces_in_UI_loop_short");
    sounds.move_pieces_in_UI_loop_long = Sound("move_pieces_in_UI_loop_long");
    sounds.puzzle_pieces_movement = Sound("puzzle_pieces_movement");
    sounds.view_puzzle = Sound("view_puzzle");
    sounds.new_background_slides_in = Sound("new_background_slides_in");
}

void BuildDirector(Object& director) {
    // Set before GameDirector is added, so that the hooks are in place from the component's first
    // moment.
    registeredDirectorHooks = std::make_shared<ManagerHooks>();
    director.Add<GameDirector>();
    auto& sounds = director.Add<SoundFxManager>();
    FillSounds(sounds);
    FillBoardSounds(sounds.inGameSFX);
    // These share the director's object. A service that relies on another at its start must be
    // added below it.
    director.Add<GameStateManager>();
    director.Add<QLNetworkController>();
    director.Add<QLRecommendationController>();
    director.Add<QLLocalNotificationController>();
    director.Add<QLPremiumPackTimer>();
    director.Add<QLImageDownloader>();
    director.Add<QLFacebookController>();
}

}  // namespace

// Call it once: nothing here looks for an earlier set of services, and the registered neighbours
// would be replaced by new ones.
void BuildServices(Object& root) {
    registeredShopNeighbours = std::make_shared<ShopNeighboursInMenus>();
    registeredMenuNeighbours = std::make_shared<MenuNeighboursInAreas>();
    root.AddChild("Analytics").Add<AnalyticsServiceStarter>();
    BuildDirector(root.AddChild("GameDirector"));
    root.AddChild("CloudLogicManager").Add<CloudLogicManager>();
    BuildDownloadManager(root.AddChild("StoreKitHandler"));
    root.AddChild("PopupController").Add<QLPopupController>();
    root.AddChild("LowMemoryTrigger").Add<LowMemoryTrigger>();
    root.AddChild("PushBehaviour").Add<PushBehaviour>();
    BuildDeveloperPanel(root.AddChild("DevTool"));
}

}  // namespace quillory
