/*
 * Brings the home screen in and takes it out towards the collection, the store or a pushed pack.
 * OnEnable either starts the buttons' flight or notes a pushed pack, which Start then opens. The
 * ways out end in Leave, which resets the screen's position and firstPass and deactivates the
 * object last. On the way back from the store, ShopClosed must come before ShopSlidAway, since it
 * shows the still picture from which the slideshow restarts.
 */
#include "menus/home/home_screen_view_controller.h"

#include "core/analytics.h"
#include "core/game_director.h"
#include "core/menu_canvases.h"
#include "core/model/catalogue.h"
#include "core/navigation_helper.h"
#include "core/sound_fx_manager.h"
#include "engine/input/input.h"
#include "engine/tween/animation.h"
#include "menus/collection/collection_menu.h"
#include "menus/collection/pack_pictures.h"
#include "menus/feedback.h"
#include "menus/home/home_screen_animation_tween.h"
#include "menus/hub/profile_button_handler.h"
#include "menus/menu_neighbours.h"
#include "net/network_controller.h"
#include "net/store_kit_handler.h"

namespace quillory {

namespace {

constexpr Vec2 ON_SCREEN{0, 0};
constexpr Vec2 BELOW_SCREEN{0, -2880};
constexpr float SLIDE_SECONDS = 0.5f;

constexpr double BUTTONS_WAIT_SECONDS = 2.217;
constexpr double LIKE_WAIT_SECONDS = 2;
constexpr float BUTTON_FLIGHT_SECONDS = 0.55f;
constexpr float LIKE_FLIGHT_SECONDS = 0.4f;
constexpr float FOLLOWER_DELAY_SECONDS = 0.25f;
constexpr float BUTTON_START_Y = -300;
constexpr float LIKE_START_X = -400;

}  // namespace

// Reads the resting places before any flight moves a button. The height of PLAY serves for the
// shop and settings buttons too, so the three must rest level.
void HomeScreenViewController::Awake() {
    SetMultiTouch(false);
    buttonsRestY = buttonPlay->LocalPosition().y;
    likeButtonRestX = buttonFacebook->LocalPosition().x;
}

void HomeScreenViewController::OnEnable() {
    NavigationHelper::Instance()->HomeShowed = true;
    if (TakePushedPack()) return;
    // Back from a game, the buttons stay as they are. The exchange clears the flag, so the next
    // enabling can fly them in.
    if (std::exchange(Director().isCameFromGame, false)) return;

    for (const auto& button : {buttonPlay, buttonShop, buttonSettings, buttonFacebook}) {
        // Ends a flight left from an earlier enabling, which would otherwise go on moving the
        // button.
        StopTweens(*button);
        button->SetActive(false);
    }
    EnableAnimation();
    StartTask(&HomeScreenViewController::ShowButtons);
}

bool HomeScreenViewController::TakePushedPack() {
    GameDirector& director = Director();
    // Offline, the flag stays set, so a later enabling can try again. Online, it is cleared even
    // if the catalogue lacks the pack, and the normal entry follows.
    if (!director.cameFromNotification || !director.Network()->isConnected) return false;
    director.cameFromNotification = false;
    pushCategory = director.MetaDataModel->GetSubcategoryWithId(director.subcategoryIdFromPush);
    showCategory = pushCategory != nullptr;
    if (!showCategory)
        Log("The catalogue has no pack \"{}\" for the notification", director.subcategoryIdFromPush);
    return showCategory;
}

void HomeScreenViewController::Start() {
    Director().CheckNetworkConnectivity();
    QLStoreKitHandler::Instance()->ShowProgressBarOnSceneChange();
    if (Director().isGamePlayed) {
        anim->SetEnabled(false);
        Leave();
    } else {
        PrepareCollection();
    }
    if (std::exchange(showCategory, false)) OpenPushedPack(pushCategory);
    // Both branches that go elsewhere have called Leave, which deactivates the screen, so the
    // intro is for a screen that stays.
    if (Running()) anim->Play(INTRO_CLIP);
}

void HomeScreenViewController::PrepareCollection() {
    Director().canLoadStore = true;
    collectionMenu->InitializeImages(FirstPlayablePack());
    collection->SetActive(false);
}

void HomeScreenViewController::OpenPushedPack(const PackPtr& pack) {
    Director().IsCameFromStore = false;
    // OnEnable returned before its own call when it took the pushed pack.
    EnableAnimation();
    MenuNeighbours& neighbours = NeighboursOfMenus();
    Object& detailView = neighbours.DetailViewPanel(*this);
    detailView.SetLocalPosition(ON_SCREEN);
    detailView.SetActive(true);
    QLAnalytics::PushNotificationPackSelected(pack->SubCatName);
    neighbours.ShowPackInDetailView(*this, pack);
    Leave();
}

Task HomeScreenViewController::ShowButtons() {
    co_await Seconds(BUTTONS_WAIT_SECONDS);
    AnimateButton(*buttonPlay, BUTTON_FLIGHT_SECONDS, 0);
    AnimateButton(*buttonShop, BUTTON_FLIGHT_SECONDS, FOLLOWER_DELAY_SECONDS);
    AnimateButton(*buttonSettings, BUTTON_FLIGHT_SECONDS, FOLLOWER_DELAY_SECONDS);
    Sounds().PlayStartScreenButtons();

    co_await Seconds(LIKE_WAIT_SECONDS);
    AnimateLikeButton(*buttonFacebook, LIKE_FLIGHT_SECONDS, FOLLOWER_DELAY_SECONDS);
}

void HomeScreenViewController::AnimateButton(Object& button, float seconds, float delay) {
    // Moved before it is activated, so it does not show at its resting place during the delay.
    button.SetLocalY(BUTTON_START_Y);
    button.SetActive(true);
    Tween(button).MoveY(buttonsRestY, seconds).Delay(delay).Ease(Ease::CubicOut);
}

void HomeScreenViewController::AnimateLikeButton(Object& button, float seconds, float delay) {
    button.SetLocalX(LIKE_START_X);
    button.SetActive(true);
    Tween(button).MoveX(likeButtonRestX, seconds).Delay(delay).Ease(Ease::CubicOut);
}

void HomeScreenViewController::OnPlayPressed() {
    if (!firstPass) return;
    // Without a pack to play, PLAY leads to where packs are got.
    if (!collectionMenu->ShowFirstPack()) return OpenShop();
    // Cleared after the store branch, because OpenShop refuses to run once firstPass is false.
    firstPass = false;
    Tween()
        .Move(BELOW_SCREEN, SLIDE_SECONDS)
        .Ease(Ease::CubicIn)
        .Then(&HomeScreenViewController::playanimationcomplete);
}

void HomeScreenViewController::playanimationcomplete() {
    QLStoreKitHandler::Instance()->ShowProgressBarOnSceneChange();
    Leave();
}

void HomeScreenViewController::OpenShop() {
    if (!std::exchange(firstPass, false)) return;
    PlayClick();
    Object& store = NeighboursOfMenus().StorePanel(*this);
    store.SetLocalPosition(BELOW_SCREEN);
    PutShopCanvasInFront();
    store.SetActive(true);
    NeighboursOfMenus().BuildStore(*this);
    Tween(store)
        .Move(ON_SCREEN, SLIDE_SECONDS)
        .Ease(Ease::SineInOut)
        .Then(&HomeScreenViewController::ShopOpened);
}

void HomeScreenViewController::ShopOpened() {
    NeighboursOfMenus().StoreShown(*this);
    QLStoreKitHandler::Instance()->ShowProgressBarOnSceneChange();
    Leave();
}

// Ends the intro and any slide, then puts the screen back at its origin, since the slide after
// PLAY leaves it 2880 below. Deactivation comes last, when everything is ready for the next
// showing.
void HomeScreenViewController::Leave() {
    profileButton->EnableProfileButton();
    anim->SkipToEnd();
    StopTweens(Owner());
    Owner().SetLocalPosition(ON_SCREEN);
    tweenAnimation->StopAnimation();
    tweenAnimation->SetEnabled(false);
    firstPass = true;
    Owner().SetActive(false);
}

void HomeScreenViewController::ShopClosed() {
    // A store that was reached through a pack's detail view has never been put in front.
    PutShopCanvasInFront();
    Owner().SetLocalPosition(ON_SCREEN);
    Owner().SetActive(true);
    // Leave has emptied the images, so the first one is loaded again here and held still while the
    // store slides off.
    tweenAnimation->ShowOpeningFrame();
    blocker->SetActive(true);
}

void HomeScreenViewController::ShopSlidAway() {
    // Undoes the disabling in Leave before the steps start.
    tweenAnimation->SetEnabled(true);
    tweenAnimation->StartAnimation();
    blocker->SetActive(false);
}

void HomeScreenViewController::OnLikeUsPressed() {
    RateTheGame(this);
}

void HomeScreenViewController::EnableAnimation() {
    homeAnimationObject->SetActive(true);
}

}  // namespace quillory
