/*
 * Assembles the menu scene in three passes: build the screens, link them, then guard their slides.
 * The screens refer to one another in circles, so no build order could hand each its neighbours;
 * they are built first and their references filled in afterwards. The collection and home screens
 * share one canvas, the store and pack detail a second, and the hub has a third under its own
 * camera. The templates are registered separately, from Launch.
 */
#include "scenes/menu_scene.h"

#include "core/archive_manager.h"
#include "core/menu_canvases.h"
#include "menus/hub/profile_button_handler.h"
#include "menus/hub/profile_view_controller.h"
#include "menus/hub/quit_game_script.h"
#include "menus/screen_slide_guard.h"
#include "scenes/collection/collection_screen.h"
#include "scenes/collection/picture_cell.h"
#include "scenes/kit/kit.h"
#include "scenes/menus/continue_popup.h"
#include "scenes/menus/home_screen.h"
#include "scenes/menus/hub.h"
#include "scenes/store/pack_detail.h"
#include "scenes/store/pack_detail_templates.h"
#include "scenes/store/store_screen.h"
#include "store/detail/shop_images_controller.h"
#include "store/shop_subcategory_holder.h"
#include "store/shop_view_controller.h"

namespace quillory {

namespace {

/// Over the collection's camera, except while that shows a zoomed picture.
constexpr int POPUP_CAMERA_DEPTH = 10;

// Carries the built screens from one pass to the next. The members are references, so a const
// Screens still lets LinkScreens and GuardSlides change the screens themselves.
struct Screens {
    QLMainMenuHudController& hub;
    QLMyCollectionMenu& collection;
    HomeScreenViewController& home;
    ShopViewController& store;
    ShopImagesController& packDetail;
};

// The name doubles as the tag, so a search by either finds the same canvas.
Object& TaggedCanvas(Object& root, const char* name, int sortingOrder, Camera& camera) {
    Object& canvas = kit::Screen(root, name, sortingOrder, camera);
    canvas.tag = name;
    return canvas;
}

/// On each canvas, what is built later lies on top.
Screens BuildScreens(Object& root) {
    auto& camera = root.AddChild("Main Camera").Add<Camera>(QLMyCollectionMenu::DEPTH_NORMAL);
    auto& popupCamera = root.AddChild("Popup Camera").Add<Camera>(POPUP_CAMERA_DEPTH);
    kit::Fill(kit::Screen(root, "Canvas - Backdrop", -1, camera), "Backdrop", kit::Whole(), theme::INK);

    Object& collectionCanvas = TaggedCanvas(root, COLLECTION_CANVAS, 1, camera);
    Object& shopCanvas = TaggedCanvas(root, SHOP_CANVAS, 0, camera);
    // The hub comes before the home screen, whose settings button calls it. In the same way the
    // store comes before the pack detail, which is built with it.
    auto& hub = BuildHub(TaggedCanvas(root, POPUP_CANVAS, 0, popupCamera));
    auto& collection = BuildCollectionScreen(collectionCanvas, camera);
    auto& home = BuildHomeScreen(collectionCanvas, hub);
    auto& store = BuildStoreScreen(shopCanvas);
    auto& packDetail = BuildPackDetail(shopCanvas, store);
    shopCanvas.Add<ShopSubcategoryHolder>().shopCollection = packDetail;
    return {hub, collection, home, store, packDetail};
}

// Needs all five screens complete: it reads members that the builders set, such as the hub's
// profileViewController and the collection's myCollectionPanel.
void LinkScreens(const Screens& screens) {
    const auto& [hub, collection, home, store, packDetail] = screens;
    // BuildHub put this handler on the hub's canvas, which is what Owner gives here.
    auto& profileButton = hub.Owner().Require<ProfileButtonHandler>();

    hub.collectionController = collection;
    hub.profileViewController->shopView = store;

    collection.menuHud = hub;
    collection.homeViewController = home;
    collection.shopView = store;
    collection.shopImages = packDetail;

    home.collectionMenu = collection;
    home.collection = collection.myCollectionPanel;
    home.shopView = store;
    home.shopCollection = packDetail;
    home.profileButton = profileButton;

    store.homeScreen = home;
    store.collectionMenu = collection;
    store.collection = collection.myCollectionPanel;
    store.profileButton = profileButton;
    // Connected here because BuildStoreScreen is not given the hub.
    store.settingButton->OnTap(hub, &QLMainMenuHudController::OnSettingButtonPressed);
}

// Gives one guard the four sliding screens and a blocker, and gives the collection the guard.
void GuardSlides(const Screens& screens) {
    const auto& [hub, collection, home, store, packDetail] = screens;
    auto& guard = hub.Owner().Add<ScreenSlideGuard>();
    guard.screens = {collection.myCollectionPanel, home.Owner(), store.Owner(), packDetail.Owner()};
    guard.blocker = kit::Blocker(hub.Owner(), "Slide Blocker").Owner();
    // The blocker is made last and would cover the profile button and the panels. As first sibling
    // it lies beneath them, yet still on the popup camera's canvas.
    guard.blocker->SetAsFirstSibling();
    guard.blocker->SetActive(false);
    collection.slideGuard = guard;
}

}  // namespace

void BuildMenuScene(Object& root) {
    // First, so that it has loaded the archived packs before the store asks for them.
    root.AddChild("ArchiveManager").Add<ArchiveManager>();
    root.AddChild("QuitGame").Add<QLQuitGameScript>();
    const Screens screens = BuildScreens(root);
    LinkScreens(screens);
    GuardSlides(screens);
}

// Launch calls this before it loads a scene, so the names are registered by the time a menu asks
// for one.
void DefineMenuTemplates() {
    DefineTemplate(PICTURE_CELL_TEMPLATE, BuildPictureCell);
    DefineTemplate(QLProfileViewController::ACTIVITY_TEMPLATE, BuildActivityIndicator);
    DefineContinuePopupTemplates();
    DefineStoreTemplates();
    DefinePackDetailTemplates();
}

}  // namespace quillory
