/*
 * Widens the search bar on focus and blocks the store's other buttons, then undoes this on blur or
 * an empty submission. While text remains the bar stays wide, though the buttons come back.
 */
#include "store/discovery/search_field.h"

#include "core/sound_fx_manager.h"
#include "store/shop_view_controller.h"

namespace quillory {

namespace {

constexpr float WIDTH_IN_USE = 440;
constexpr float RESIZE_SECONDS = 0.7f;
constexpr double UNBLOCK_SECONDS = 0.01;

}  // namespace

void QLSearchField::Start() {
    searchInputField = Owner().Require<InputField>();
    searchInputField->onFocus.Subscribe(*this, &QLSearchField::OnSelect);
    searchInputField->onBlur.Subscribe(*this, &QLSearchField::OnDeselect);
    searchInputField->onSubmit.Subscribe(*this, &QLSearchField::OnEndEdit);
}

void QLSearchField::OnSelect() {
    PlayClick();
    // Focus can return within the short delay set by OnDeselect; the pending call would then
    // unblock the buttons while the bar is in use.
    CancelInvoke(&QLSearchField::EnableButtons);
    shop->BlockButtonsOnSearch();
    Resize(WIDTH_IN_USE);
}

void QLSearchField::OnDeselect() {
    if (!searchInputField->GetText().empty()) return Invoke(&QLSearchField::EnableButtons, UNBLOCK_SECONDS);
    Narrow();
    EnableButtons();
}

void QLSearchField::OnEndEdit(const std::string& text) {
    if (text.empty()) Narrow();
}

void QLSearchField::EnableButtons() {
    shop->UnBlockButtonsOnSearchClear();
}

void QLSearchField::Narrow() {
    Resize(RESTING_SIZE.x);
}

void QLSearchField::Resize(float width) {
    // Two running tweens would both set the width. The new one starts from the present width, so
    // an interrupted move continues without a jump.
    StopTweens(*bar);
    Tween(*bar)
        .Value(bar->Size().x, width, RESIZE_SECONDS, &QLSearchField::tweenOnUpdateCallBack)
        .Ease(Ease::BackOut);
}

void QLSearchField::tweenOnUpdateCallBack(float width) {
    bar->SetSize({width, RESTING_SIZE.y});
}

}  // namespace quillory
