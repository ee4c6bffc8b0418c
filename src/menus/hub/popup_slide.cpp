/*
 * Moves a popup between its resting place and a point 1536 below it, in half a second either way.
 */
#include "menus/hub/popup_slide.h"

namespace quillory {

namespace {

constexpr Vec2 SHOWN{0, 0};
constexpr Vec2 HIDDEN{0, -1536};
constexpr float SLIDE_SECONDS = 0.5f;

}  // namespace

Tweening& SlidePopupIn(Component& owner, Object& popup) {
    // Entering resets the position first, whereas leaving starts from wherever the popup stands.
    popup.SetLocalPosition(HIDDEN);
    return owner.Tween(popup).Move(SHOWN, SLIDE_SECONDS).Ease(Ease::BackInOut);
}

Tweening& SlidePopupOut(Component& owner, Object& popup) {
    return owner.Tween(popup).Move(HIDDEN, SLIDE_SECONDS).Ease(Ease::BackInOut);
}

}  // namespace quillory
