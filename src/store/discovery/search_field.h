/// The store's search bar: wide while it is in use, when it also keeps the store's other buttons out of play.
/// It lies on the same object as the input field.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/input_field.h"

namespace quillory {

class ShopViewController;

class QLSearchField : public Component {
public:
    static constexpr Vec2 RESTING_SIZE{240, 70};

    /// The object whose width changes.
    Ref<Object> bar;
    Ref<ShopViewController> shop;

    void Start() override;

    /// Springs back to its resting width.
    void Narrow();

private:
    void OnSelect();
    void OnDeselect();
    void OnEndEdit(const std::string& text);
    void EnableButtons();
    void Resize(float width);
    void tweenOnUpdateCallBack(float width);

    Ref<InputField> searchInputField;
};

}  // namespace quillory
