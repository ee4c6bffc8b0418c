/// Radio toggles, each standing for a text value, and the group that keeps one of them on.
#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/pointer.h"

namespace quillory {

class CustomToggleGroup;

class CustomToggle : public Component, public PressHandler {
public:
    Ref<CustomToggleGroup> toggleGroup;
    /// The on look and the off look.
    Ref<Object> activeState, deactiveState;
    std::string value;
    bool defaultValue = false;
    bool isDisabled = false;
    bool toggleOn = false;
    /// The off look stays, beneath the on look.
    bool onlyHideActiveToShowDeactive = false;

    void Toggle(bool on);
    /// Flips, with a click.
    void Toggle();
    /// Takes the default state.
    void Start1();  // NOLINT(bugprone-virtual-near-miss)

    void OnPointerClick(const Pointer& pointer) override;
};

/// A group of one toggle is a switch: both updates flip it.
class CustomToggleGroup : public Component {
public:
    std::vector<Ref<CustomToggle>> toggles;
    std::string currentValue;
    Event<> updateView;

    void AddToggle(CustomToggle& toggle) { toggles.emplace_back(toggle); }
    /// Chooses a toggle, as a tap does, and raises `updateView`.
    void UpdateGroup(CustomToggle& toggle);
    /// Shows `currentValue`, without raising `updateView`.
    void UpdateGroup();
};

}  // namespace quillory
