/// The store's tabs: All, My Packs, In Progress and Archive.
#include <array>

#include "core/analytics.h"
#include "core/sound_fx_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "store/shop_view_controller.h"

namespace quillory {
namespace {

/// The old view drops out of the window before the new one is built.
constexpr float DROPPED_Y = -1800;
constexpr float DROP_SECONDS = 0.3f;

// The store refers to its tabs by their highlight images, so the button is looked up among the
// image's parents.
Button& ButtonOf(const Image& highlight) {
    return *Ref<Button>(highlight.Owner().GetInParents<Button>());
}

}  // namespace

// All has no flag of its own: it is what remains when none of the three is set.
ShopTab ShopViewController::CurrentTab() const {
    if (isArchivePressed) return ShopTab::Archive;
    if (isInProgressPressed) return ShopTab::InProgress;
    return isOwnedPressed ? ShopTab::MyPacks : ShopTab::All;
}

// Sets at most one flag, which keeps CurrentTab unambiguous.
void ShopViewController::SetViewFlags(ShopTab tab) {
    isOwnedPressed = tab == ShopTab::MyPacks;
    isInProgressPressed = tab == ShopTab::InProgress;
    isArchivePressed = tab == ShopTab::Archive;
}

// Changes only what is lit, not the flags. Callers that open a view must therefore call
// SetViewFlags too.
void ShopViewController::Highlight(ShopTab tab) {
    allBgSprite->SetEnabled(tab == ShopTab::All);
    ownedBgSprite->SetEnabled(tab == ShopTab::MyPacks);
    inProgressBgSprite->SetEnabled(tab == ShopTab::InProgress);
    ArchiveBgSprite->SetEnabled(tab == ShopTab::Archive);
    CheckArchiveBgSpriteVisible();
}

// Acts on the whole Archive button, not on its highlight: the button is there only while
// HasAnyPack() holds.
void ShopViewController::CheckArchiveBgSpriteVisible() {
    ButtonOf(*ArchiveBgSprite).Owner().SetActive(HasAnyPack());
}

void ShopViewController::SetButtonsUsable(bool usable) {
    backButton->SetInteractable(usable);
    settingButton->SetInteractable(usable);
    for (const Ref<Image>& highlight : {allBgSprite, ownedBgSprite, inProgressBgSprite, ArchiveBgSprite}) {
        ButtonOf(*highlight).SetInteractable(usable);
    }
    CheckArchiveBgSpriteVisible();
}

void ShopViewController::AllButtonClicked() {
    TabClicked(ShopTab::All);
}

void ShopViewController::OwnedButtonClicked() {
    TabClicked(ShopTab::MyPacks);
}

void ShopViewController::InProgressButtonClicked() {
    TabClicked(ShopTab::InProgress);
}

void ShopViewController::ArchiveButtonClicked() {
    TabClicked(ShopTab::Archive);
}

// A tap on the open tab does nothing, nor does one during a change of tabs, since isAnimating
// stays set until FinishRows.
void ShopViewController::TabClicked(ShopTab tab) {
    if (tab != CurrentTab() && !isAnimating) SwitchTo(tab);
}

// Drops the old rows out of sight; the step chosen for the tab then calls UpdateGrid, which
// removes them and builds the new view. It does not compare the tab with the open one, so
// ReloadStore can use it to rebuild the same tab.
void ShopViewController::SwitchTo(ShopTab tab) {
    // In the order of ShopTab.
    static constexpr std::array STEPS_AFTER_DROP{
        &ShopViewController::UpdateGridWithAllCategories,
        &ShopViewController::UpdateGridWithAllCategoriesWithoutPromotionOwned,
        &ShopViewController::UpdateGridWithAllCategoriesWithoutPromotionInProgress,
        &ShopViewController::UpdateGridWithAllCategoriesWithoutPromotionArchive};
    PlayClick();
    if (isSearchCategoryPopulated) ClearSearchCategory(false);
    // A view that is still being built would end this change early when it finished.
    StopAllTasks();
    isAnimating = true;
    SetViewFlags(tab);
    Highlight(tab);
    paginationContainer->SetActive(false);
    // Keeps the player from scrolling the falling view and tells ShowSearchRow to leave the grid's
    // tween alone. InitializeGameobjects enables it again.
    verticalScrollView->SetEnabled(false);
    // The tab's value is the index of the step, so ShopTab must count All, MyPacks, InProgress,
    // Archive from 0. A value beyond the table makes at() throw.
    Tween(*mainScrollGrid)
        .MoveY(DROPPED_Y, DROP_SECONDS)
        .Ease(Ease::CubicOut)
        .Then(STEPS_AFTER_DROP.at(static_cast<std::size_t>(tab)));
}

void ShopViewController::UpdateGridWithAllCategories() {
    UpdateGrid(ShopTab::All);
}

void ShopViewController::UpdateGridWithAllCategoriesWithoutPromotionOwned() {
    UpdateGrid(ShopTab::MyPacks);
}

void ShopViewController::UpdateGridWithAllCategoriesWithoutPromotionInProgress() {
    UpdateGrid(ShopTab::InProgress);
}

void ShopViewController::UpdateGridWithAllCategoriesWithoutPromotionArchive() {
    UpdateGrid(ShopTab::Archive);
}

// Goes to InitializeGameobjects through BuildChosenView instead of CreateObjects, which would
// refuse because isCreated is still set after a tab change.
void ShopViewController::UpdateGrid(ShopTab tab) {
    RemoveShopItems();
    StartTask(&ShopViewController::BuildChosenView, tab);
}

Task ShopViewController::BuildChosenView(ShopTab tab) {
    // The events below wait for the whole view, so a tab that is left before its rows are complete
    // is not reported.
    co_await InitializeGameobjects(tab);
    if (tab == ShopTab::MyPacks) QLAnalytics::OwnedPacksTap();
    if (tab == ShopTab::InProgress) QLAnalytics::InProgressPacksTap();
}

// All is rebuilt on the spot, without a drop. The other tabs lose their rows first and then pass
// through SwitchTo, since TabClicked would ignore the tab that is already open.
void ShopViewController::ReloadStore() {
    if (CurrentTab() == ShopTab::All) return UpdateGrid(ShopTab::All);
    RemoveAllCategories();
    SwitchTo(CurrentTab());
}

}  // namespace quillory
