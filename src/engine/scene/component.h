/// Behaviour attached to an object. Its tasks, delayed calls, tweens and subscriptions end with it.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/callback.h"
#include "engine/ref.h"
#include "engine/scene/task.h"
#include "engine/tween/tween.h"

namespace engine {

class Object;

class Component : public Referable {
public:
    Object& Owner() const { return *owner; }
    /// The class's name without its namespace.
    std::string TypeName() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, awake and on an object that is active in the hierarchy.
    bool Running() const { return running; }
    /// Destroys this component and leaves its object.
    void Remove();

    /// At once when it is added, even while a scene is still being built and its fields are not yet set.
    virtual void OnAttach() {}
    /// Once, when its object is first active; in a scene or a template, after the whole of it is built.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before its first Update and before it is first drawn.
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an Awake. Whatever is being destroyed along with it can still be reached.
    virtual void OnDestroy() {}
    /// The launch counts as a resume.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    /// Gives a copy of the object a component like this one. Only looks and colliders are copied.
    virtual void CopyTo(Object& /*copy*/) const {}

    /// Runs a task up to its first wait. It ends when the object is deactivated, and does not start on an
    /// inactive one.
    TaskHandle StartTask(Task task) { return StartKeyedTask({}, std::move(task)); }
    /// The same by name, so that StopTask can name it.
    template <class T, class... Params, class... Args>
    TaskHandle StartTask(Task (T::*step)(Params...), Args&&... args) {
        return StartKeyedTask(KeyOf(step), (static_cast<T*>(this)->*step)(std::forward<Args>(args)...));
    }
    template <class T, class... Params>
    void StopTask(Task (T::*step)(Params...)) {
        StopKeyedTasks(KeyOf(step));
    }
    void StopAllTasks();

    /// Delayed calls run on game time, also while the object is inactive.
    template <class T>
    void Invoke(void (T::*step)(), double delay) {
        InvokeRepeating(step, delay, 0);
    }
    template <class T>
    void InvokeRepeating(void (T::*step)(), double delay, double period) {
        Schedule(KeyOf(step), delay, period, BindStep(static_cast<T*>(this), step));
    }
    void After(double delay, std::function<void()> call) { Schedule({}, delay, 0, std::move(call)); }
    template <class T>
    void CancelInvoke(void (T::*step)()) {
        CancelKeyedCalls(KeyOf(step));
    }
    void CancelInvoke();

    /// A new tween of this component's object, or of another. It pauses while its target is inactive.
    Tweening& Tween();
    Tweening& Tween(Object& target);

protected:
    /// Lists a message that this component takes; call it from the constructor.
    template <class T>
    void Accept(std::string message, void (T::*step)()) {
        messages.emplace_back(std::move(message), BindStep<const std::any&>(static_cast<T*>(this), step));
    }
    /// The sender's argument must be exactly of the parameter's type.
    template <class T, class Param>
    void Accept(std::string message, void (T::*step)(Param)) {
        messages.emplace_back(std::move(message),
                              [self = static_cast<T*>(this), step](const std::any& argument) {
                                  (self->*step)(std::any_cast<const std::remove_cvref_t<Param>&>(argument));
                              });
    }

private:
    friend class Object;
    friend class World;
    friend struct RunningTask;

    TaskHandle StartKeyedTask(StepKey key, Task task);
    void StopKeyedTasks(StepKey key);
    void Schedule(StepKey key, double delay, double period, std::function<void()> call);
    void CancelKeyedCalls(StepKey key);

    bool Receive(std::string_view message, const std::any& argument);
    void WakeIfDue();
    /// Brings `running` into line with the object and the switch, calling the hooks on the way.
    void Synchronise();
    void Finish();

    Object* owner = nullptr;
    std::vector<std::pair<std::string, std::function<void(const std::any&)>>> messages;
    unsigned deactivations = 0;
    bool enabled = true;
    /// Part of a scene or template that is still being built.
    bool held = false;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool removed = false;
};

}  // namespace engine
