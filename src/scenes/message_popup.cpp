/*
 * Builds the popup's object tree and hands its parts to the view controller, which receives the
 * button taps. The card is made with no height and with empty texts; FitToMessage gives it a
 * height when it starts, from whatever the message label holds by then. The card waits at the
 * controller's hidden position, so it has to be moved before it can be seen.
 */
#include "scenes/message_popup.h"

#include "core/popup_view_controller.h"
#include "engine/tween/animation.h"
#include "scenes/kit/kit.h"

namespace quillory {

using namespace kit;

namespace {

using View = QLPopupViewController;

constexpr float CARD_WIDTH = 1200;
constexpr theme::Type MESSAGE{theme::Weight::Medium, 44};
// The bottom inset holds the button row, its margin and a gap of three steps. FitToMessage adds
// the top and bottom insets back to the text's height, so the two have to stay in agreement.
constexpr Insets MESSAGE_INSETS{6 * theme::STEP, CARD_HEADER, 6 * theme::STEP,
                                CARD_MARGIN + theme::BUTTON_HEIGHT + 3 * theme::STEP};
constexpr float SHORTEST_MESSAGE = 7 * theme::STEP;
constexpr float TALLEST_MESSAGE = 56 * theme::STEP;
// The paired buttons stand at PAIRED_OK_X and at its negation, so their centres are twice that far
// apart, and taking off two steps leaves a gap of that size. This needs PAIRED_OK_X to be
// negative.
constexpr Vec2 BUTTON_SIZE{-2 * View::PAIRED_OK_X - 2 * theme::STEP, theme::BUTTON_HEIGHT};

/// Sizes its card once the message is filled in, which is before the popup is first drawn.
class FitToMessage : public Component {
public:
    explicit FitToMessage(Text& message) : message(message) {}

    void Start() override {
        const float needed = message->PreferredSize(message->Owner().Size().x).y + theme::STEP;
        const float height = std::clamp(needed, SHORTEST_MESSAGE, TALLEST_MESSAGE);
        Owner().SetHeight(MESSAGE_INSETS.top + height + MESSAGE_INSETS.bottom);
    }

private:
    Ref<Text> message;
};

Button& AnswerButton(Object& card, std::string name, float x, Tone tone) {
    return TextButton(card, std::move(name), At(anchor::BOTTOM, {x, CARD_MARGIN}, BUTTON_SIZE), "", tone);
}

void AddButtons(Object& card, View& view) {
    // OK starts in the middle, as the only button. Cancel waits hidden at its paired place, which
    // overlaps a centred OK, so showing both means moving OK to PAIRED_OK_X.
    Button& ok = AnswerButton(card, "Button - OK", 0, tone::MAIN).OnTap(view, &View::OKButtonTap);
    view.okBtn = ok.Owner();
    view.okBtnText = view.okBtnTextPressed = Caption(ok);

    Button& cancel = AnswerButton(card, "Button - Cancel", -View::PAIRED_OK_X, tone::ON_PAPER)
                         .OnTap(view, &View::CancelButtonTap);
    view.cancelBtn = cancel.Owner();
    view.cancelBtnText = view.cancelBtnTextPressed = Caption(cancel);
    view.cancelBtn->SetActive(false);

    view.closeBtn = CloseButton(card).OnTap(view, &View::CloseButtonTap).Owner();
}

}  // namespace

void BuildMessagePopup(Object& popup) {
    popup.Add<Canvas>(MESSAGE_POPUP_SORTING_ORDER);
    auto& view = popup.Add<View>();
    view.transparentBG = Backdrop(popup, "Background").Require<Animation>();

    Object& card = Card(popup, "Panel", {CARD_WIDTH, 0}, "");
    card.SetLocalY(View::HIDDEN_Y);
    view.parent = card;
    view.popupTitle = card.FindChild("Title")->Require<Text>();
    view.popupMessage = Label(card, "Message", Whole(MESSAGE_INSETS), "", MESSAGE, theme::INK);
    card.Add<FitToMessage>(*view.popupMessage);
    AddButtons(card, view);
}

}  // namespace quillory
