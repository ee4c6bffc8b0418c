/// One line of text that the player types. A tap gives it the keyboard; a touch elsewhere takes it away.
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace engine {

class InputField : public Control {
public:
    /// `label` is left-aligned and `caret` is its child; `placeholder` shows while the field is empty.
    InputField(Text& label, Object& placeholder, Object& caret);

    Event<const std::string&> onValueChanged, onSubmit;
    /// It has taken the keyboard, or lost it.
    Event<> onFocus, onBlur;

    /// The field that has the keyboard, if any.
    static InputField* Focused();
    void Focus();
    void Blur();

    const std::string& GetText() const { return text; }
    void SetText(std::string newText);
    /// Shows a dot for each character.
    void SetMasked(bool on);

    void Type(const std::string& typed);
    void EraseLast();
    void Submit();

    void OnEnable() override { Show(); }
    void OnDisable() override;

private:
    void OnTapped() override { Focus(); }
    void Show();
    void Blink();

    Ref<Text> label;
    Ref<Object> placeholder, caret;
    std::string text;
    bool masked = false;
};

}  // namespace engine
