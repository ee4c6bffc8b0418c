/// The row of search results, which pushes the store's other rows down for as long as it is there.
#include "core/constants.h"
#include "core/sound_fx_manager.h"
#include "engine/render/texture.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "platform/unicode.h"
#include "store/discovery/search_field.h"
#include "store/shop_neighbours.h"
#include "store/shop_row.h"
#include "store/shop_view_controller.h"

namespace quillory {
namespace {

constexpr float TO_TOP_SECONDS = 0.5f;
/// In UTF-16 code units.
constexpr std::size_t LONGEST_QUOTE = 20;

// A text of 19 units is quoted whole; one of 25 gives its first 20 and three dots.
std::string Quoted(const std::string& text) {
    const std::u16string units = platform::ToUtf16(text);
    return units.size() < LONGEST_QUOTE ? text : platform::ToUtf8(units.substr(0, LONGEST_QUOTE)) + "...";
}

}  // namespace

// The notice sits inside the search row, so it has to go before the same row lists results.
void ShopViewController::CreateSpaceForSearchCategory(const PackList& subcategoriesList) {
    if (noResultsNotice) noResultsNotice->Destroy();
    ShowSearchRow(LivePacks(subcategoriesList));
}

void ShopViewController::NoResultsFoundForSearch(const std::string& text) {
    // Must come first: it creates the search row if there is none, and the notice is placed inside
    // that row.
    ShowSearchRow({});
    if (!noResultsNotice) {
        noResultsNotice = InitializePrefeb(NO_RESULTS_TEMPLATE, searchCategory->Owner(), {0, 0}, false);
    }
    // The template must hold a Text, or at() throws.
    Text& label = *noResultsNotice->GetAllInChildren<Text>(true).at(0);
    label.SetText("No results found for \" " + Quoted(text) + " \". Please try some other keyword.");
}

// The first search makes room at the top and creates the row; later ones only give the existing
// row a new list, so the other rows move down once.
void ShopViewController::ShowSearchRow(PackList packs) {
    // While a tab's old view drops away, its tween must run to the end.
    if (verticalScrollView->Enabled()) {
        // Leftover scrolling speed would pull against the tween to the top.
        verticalScrollView->velocity = 0;
        Tween(*mainScrollGrid).MoveY(0, TO_TOP_SECONDS).Ease(Ease::ExpoOut);
    }
    if (!searchCategory) {
        // The other rows move before the new one is created, or it would be shifted along with
        // them. FitContent comes last so that the height includes it.
        ShiftRows(-ROW_HEIGHT);
        searchCategory = InitializePrefeb(ROW_TEMPLATE, *mainScrollGrid, {0, 0}, true).Require<ShopRow>();
        FitContent();
    }
    searchCategory->List(*this, {"SEARCH RESULTS", std::move(packs), QLConstants::SEARCH_ELEMENT});
    isSearchCategoryPopulated = true;
    crossButton->SetActive(true);
}

// Needs a search row, which ClearSearchCategory checks for. It undoes the shift made by
// ShowSearchRow with the same ROW_HEIGHT.
void ShopViewController::RemoveSearchRow() {
    RemoveRow(searchCategory->Owner());
    ShiftRows(ROW_HEIGHT);
    FitContent();
}

// Positive values move up. It moves every direct child of the grid, not just the rows listed in
// categories.
void ShopViewController::ShiftRows(float by) {
    for (Object* each : mainScrollGrid->Children()) each->SetLocalY(each->LocalPosition().y + by);
}

// May be called without a search row, as Select and BackButtonPressed do. With clearWithButton the
// field is not narrowed, because the cross button gives it the focus again right afterwards.
void ShopViewController::ClearSearchCategory(bool clearWithButton) {
    searchInputField->SetText("");
    if (searchCategory) RemoveSearchRow();
    searchInputField->Blur();
    if (!clearWithButton) searchInputField->Owner().Require<QLSearchField>().Narrow();
    isSearchCategoryPopulated = false;
    crossButton->SetActive(false);
    UnloadUnusedAssets();
}

void ShopViewController::ClearSearchCategoryWithCrossButton() {
    PlayClick();
    ClearSearchCategory(true);
    searchInputField->Focus();
}

// The profile button belongs to the store's neighbours, so it is switched separately.
// UnBlockButtonsOnSearchClear must follow, or the buttons stay dead.
void ShopViewController::BlockButtonsOnSearch() {
    Neighbours().EnableProfileButton(*this, false);
    SetButtonsUsable(false);
}

void ShopViewController::UnBlockButtonsOnSearchClear() {
    Neighbours().EnableProfileButton(*this, true);
    SetButtonsUsable(true);
}

}  // namespace quillory
