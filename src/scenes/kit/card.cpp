/*
 * Builds a popup's card, its closing cross and the dimming backdrop from the kit's simpler parts.
 * Each function answers the object or button that it made, and the backdrop carries its own fades.
 */
#include "scenes/kit/card.h"

#include "core/popup_view_controller.h"
#include "engine/tween/animation.h"
#include "scenes/kit/controls.h"
#include "scenes/kit/lettering.h"
#include "scenes/kit/surfaces.h"

namespace quillory::kit {
namespace {

constexpr float CLOSE_REACH = 9 * theme::STEP;
constexpr float CLOSE_DIAMETER = 88;
constexpr float FADE_IN_SECONDS = 0.2f;
constexpr float FADE_OUT_SECONDS = 0.4f;

}  // namespace

Object& Card(Object& parent, std::string name, Vec2 size, std::string title) {
    Object& card = Panel(parent, std::move(name), Centred(size));
    // The title keeps clear of the cross by CLOSE_REACH, and does so on both sides to stay
    // centred.
    Label(card, "Title", Top(6 * theme::STEP, {CLOSE_REACH, 3 * theme::STEP, CLOSE_REACH, 0}),
          std::move(title), theme::TITLE, theme::INK);
    return card;
}

Button& CloseButton(Object& card) {
    return IconButton(card, "Button - Close",
                      At(anchor::TOP_RIGHT, Vec2(-theme::STEP / 2), Vec2(CLOSE_REACH)), Icon::Close,
                      tone::ON_PAPER, CLOSE_DIAMETER);
}

Object& Backdrop(Object& parent, std::string name) {
    Image& dim = Blocker(parent, std::move(name), Whole(), theme::DIM);
    const auto setAlpha = [image = Ref<Image>(dim)](float alpha) { image->SetAlpha(alpha); };
    auto& animation = dim.Owner().Add<Animation>();
    animation.AddClip("UIFadeIn").Track({{0, 0}, {FADE_IN_SECONDS, theme::DIM.a, Ease::QuadOut}}, setAlpha);
    // The clip changes the alpha alone, and a clear blocker still stops touches, so the backdrop
    // has to be hidden once it has played.
    animation.AddClip(QLPopupViewController::FADE_OUT_CLIP)
        .Track({{0, theme::DIM.a}, {FADE_OUT_SECONDS, 0, Ease::SineInOut}}, setAlpha);
    animation.automaticClip = "UIFadeIn";
    return dim.Owner();
}

}  // namespace quillory::kit
