/*
 * Moves the detail view between packs and out of sight, and records how long a pack was looked at.
 * A switch fades the strip, waits, clears it and then initializes the next pack; packSwitch and
 * isBackTapped keep further taps out meanwhile. Going back takes the nearest pack from packTrack,
 * or closes the view when the track is empty. A visit has to be saved while subcatModel still
 * names its pack.
 */
#include <algorithm>
#include <cmath>

#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/menu_canvases.h"
#include "core/model/catalogue.h"
#include "core/sound_fx_manager.h"
#include "store/detail/shop_images_controller.h"
#include "store/detail/stack_scrolling_shop.h"
#include "store/discovery/recommendation_controller.h"
#include "store/shop_neighbours.h"
#include "store/shop_view_controller.h"

namespace quillory {

namespace {

constexpr float STRIP_FADE_SECONDS = 0.5f;
// Longer than the strip's fade of 0.5 seconds, so the columns have faded out before they are
// destroyed.
constexpr double SWITCH_SECONDS = 0.7;
constexpr float CLOSE_SECONDS = 0.5f;

}  // namespace

void ShopImagesController::LoadSubcategory(PackPtr pack) {
    if (IsBetweenPacks()) return;
    PlayClick();
    SwitchTo(std::move(pack));
}

void ShopImagesController::SwitchTo(PackPtr pack) {
    subcategoryStackScroller->FadeOut(STRIP_FADE_SECONDS, *subcategoryStackScroller->stackCanvasGroup);
    packSwitch = StartTask(&ShopImagesController::ClearSubcategory, std::move(pack));
}

Task ShopImagesController::ClearSubcategory(PackPtr pack) {
    co_await Seconds(SWITCH_SECONDS);
    ClearStrip();
    RestartStrip();
    QLAnalytics::PackSelectedEvent(pack->SubCatName, QLConstants::SCREEN_SUBCATEGORY, subcatModel->SubCatName,
                                   true);
    // This must precede InitiaizeSubcategory, which replaces the pack and the start time. On the
    // way back the visit was already saved at the tap, and this call does nothing.
    SaveBrowsingHistory();
    const bool isWayBack = std::exchange(isBackTapped, false);
    // After A, B and C the track is A, B. Going back from C shows B and leaves A; passing null
    // keeps C from being added.
    InitiaizeSubcategory(pack, isWayBack ? nullptr : subcatModel);
}

void ShopImagesController::ChangePack() {
    const PackPtr pack = Director().MetaDataModel->GetSubcategoryWithId(Director().subcategoryIdFromPush);
    // An id that the catalogue does not know leaves the view as it was.
    if (!pack) return;
    // The view may be sliding in for another pack, or out.
    StopTweens(Owner());
    Owner().SetLocalPosition({0, 0});
    // Going inactive and active again runs OnDisable and OnEnable, which empty the strip, the
    // track and the labels before the new pack arrives.
    Owner().SetActive(false);
    Owner().SetActive(true);
    InitiaizeSubcategory(pack);
}

void ShopImagesController::BackButtonPressed() {
    // Unlike IsBetweenPacks, this does not ask for a pack, so the view can be left even when it
    // shows none.
    if (isBackTapped || packSwitch.Running()) return;
    isBackTapped = true;
    SaveBrowsingHistory();
    if (packTrack.empty()) return Close();
    PlayClick();
    SwitchTo(packTrack.back());
    packTrack.pop_back();
}

void ShopImagesController::Dismiss() {
    // Saved before the view goes inactive, because OnDisable forgets both the pack and the start
    // time.
    SaveBrowsingHistory();
    StopTweens(Owner());
    Director().IsCameFromStore = false;
    Owner().SetActive(false);
}

void ShopImagesController::Close() {
    PlayClick();
    // The flag is only read here. It is cleared when the slide ends, where it also decides whether
    // the collection canvas comes to the front.
    if (Director().IsCameFromStore) {
        Neighbours().ShowPreviousPackInCollection(*shopView);
    } else {
        shopView->ReturnToAllView();
    }
    Tween()
        .Move(HIDDEN_POSITION, CLOSE_SECONDS)
        .Ease(Ease::CubicIn)
        .Then(&ShopImagesController::PushScrollViewOnBackAnimationComplete);
}

void ShopImagesController::PushScrollViewOnBackAnimationComplete() {
    if (std::exchange(Director().IsCameFromStore, false)) PutCollectionCanvasInFront();
    HideDownload();
    // Only now, with the view off screen, does OnDisable clear its contents.
    Owner().SetActive(false);
}

void ShopImagesController::SaveBrowsingHistory() {
    if (packOpenTime == DateTime::MinValue()) return;
    // Taking the start time ends the visit, so a second call records nothing. A visit of 12.9
    // seconds is saved as 12, and a negative one as 0.
    const TimeSpan visit = DateTime::Now() - std::exchange(packOpenTime, DateTime::MinValue());
    // The device's clock may have been put back meanwhile.
    const double seconds = std::trunc(std::max(visit.TotalSeconds(), 0.0));
    Director().Recommendations()->SetBrowsingHistory(subcatModel->SubCatId, seconds);
}

void ShopImagesController::OnApplicationPause(bool paused) {
    // Timing starts again on return, so time away does not count, nor does what came before it: 40
    // seconds, a pause and 15 more are saved as 15.
    if (!paused && packOpenTime != DateTime::MinValue()) packOpenTime = DateTime::Now();
}

}  // namespace quillory
