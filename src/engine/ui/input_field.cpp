/*
 * Keeps a typed line and decides which field has the keyboard, through one reference that all
 * fields share. Typing and erasing go through SetText, which refreshes the field and then tells
 * the listeners. Show brings label, placeholder and caret into line with the text and the focus,
 * so whatever changes either must call it afterwards.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "platform/font.h"
#include "platform/unicode.h"

namespace engine {
namespace {

constexpr double BLINK_SECONDS = 0.53;
constexpr std::size_t MOST_BYTES = 1024;

Ref<InputField> focused;

/// As much of the end of `text` as fits in the label.
std::string VisibleEnd(const std::string& text, const Text& label) {
    // Measured in units of the font size, as the font's widths are.
    const float room = label.Owner().Size().x / label.Style().size;
    std::size_t start = text.size();
    // Steps back by whole UTF-8 characters, so the cut does not split one.
    while (start > 0) {
        const std::size_t earlier = LastCharacter(std::string_view(text).substr(0, start));
        if (label.Style().font->Width(text.substr(earlier)) > room) break;
        start = earlier;
    }
    return text.substr(start);
}

std::string Dots(const std::string& text) {
    return platform::ToUtf8(std::u16string(platform::ToUtf16(text).size(), u'•'));
}

}  // namespace

InputField::InputField(Text& label, Object& placeholder, Object& caret)
    : label(label), placeholder(placeholder), caret(caret) {
    caret.SetActive(false);
}

InputField* InputField::Focused() {
    return focused.Get();
}

void InputField::Focus() {
    if (!Running() || Focused() == this) return;
    // The old field must let go while it is still the focused one, since Blur ignores any other.
    if (focused) focused->Blur();
    focused = this;
    InvokeRepeating(&InputField::Blink, BLINK_SECONDS, BLINK_SECONDS);
    Show();
    onFocus.Raise();
}

void InputField::Blur() {
    if (Focused() != this) return;
    // Cleared before Show, which then hides the caret and gives the label the whole text again.
    focused = nullptr;
    CancelInvoke(&InputField::Blink);
    Show();
    onBlur.Raise();
}

void InputField::OnDisable() {
    Control::OnDisable();
    Blur();
}

void InputField::SetText(std::string newText) {
    if (text == newText) return;
    text = std::move(newText);
    Show();
    // Raises a copy, so that a listener that sets the text again does not alter the value being
    // handed round.
    onValueChanged.Raise(std::string(text));
}

void InputField::SetMasked(bool on) {
    masked = on;
    Show();
}

void InputField::Type(const std::string& typed) {
    std::string longer = text + typed;
    // Drops line breaks, tabs and other control bytes. The byte is unsigned because the bytes of
    // longer UTF-8 characters would be negative as signed ones and be dropped too.
    std::erase_if(longer, [](unsigned char byte) { return byte < ' '; });
    // Input that would make the text too long is refused whole, not cut.
    if (longer.size() <= MOST_BYTES) SetText(std::move(longer));
}

void InputField::EraseLast() {
    SetText(text.substr(0, LastCharacter(text)));
}

void InputField::Submit() {
    // Listeners hear of the lost focus before the submission.
    Blur();
    onSubmit.Raise(std::string(text));
}

void InputField::Show() {
    const std::string shown = masked ? Dots(text) : text;
    label->SetText(Focused() == this ? VisibleEnd(shown, *label) : shown);
    placeholder->SetActive(text.empty());
    caret->SetActive(Focused() == this);
    // Follows the width of what the label now shows, so the label must be set first.
    caret->SetAnchoredPosition({label->PreferredSize().x, 0});
}

void InputField::Blink() {
    caret->SetActive(!caret->ActiveSelf());
}

}  // namespace engine
