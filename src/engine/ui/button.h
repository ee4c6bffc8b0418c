/// Controls that are tapped: the button, and the toggle with its group.
#pragma once

#include <vector>

#include "engine/event.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace engine {

/// It takes the touches that land on a ray-cast target on or below its object.
class Control : public Component, public PressHandler {
public:
    enum class Look { Normal, Pressed, Disabled };

    /// Whoever built the control dresses it from here.
    Event<Look> onLook;

    /// Also false below a canvas group that is not interactable.
    bool Interactable() const;
    void SetInteractable(bool on);

    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerClick(const Pointer& pointer) override;
    void OnDisable() override { SetPressed(false); }

protected:
    virtual void OnTapped() = 0;

private:
    void SetPressed(bool down);
    void ShowLook();

    Look shown = Look::Normal;
    bool interactable = true;
    bool pressed = false;
};

class Button : public Control {
public:
    Event<> onClick;

    /// `step` is a member function of `owner`, or a callable.
    template <class Owner, class Step>
    Button& OnTap(Owner& owner, Step step) {
        onClick.Subscribe(owner, std::move(step));
        return *this;
    }

private:
    void OnTapped() override { onClick.Raise(); }
};

class ToggleGroup;

class Toggle : public Control {
public:
    explicit Toggle(bool on = false) : on(on) {}

    /// After every change, by a tap or by SetOn.
    Event<bool> onValueChanged;
    /// Before that, and after a silent change too: for the looks.
    Event<bool> onShown;

    bool IsOn() const { return on; }
    void SetOn(bool value);
    void SetOnSilently(bool value);

private:
    friend class ToggleGroup;

    void OnTapped() override;

    Ref<ToggleGroup> group;
    bool on;
};

/// Turning one member on turns the others off, and a tap never turns off the one that is on.
class ToggleGroup : public Component {
public:
    void Add(Toggle& toggle);

private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members;
};

}  // namespace engine
