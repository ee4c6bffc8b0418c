/// One timed change, described by a chain of calls on Component::Tween:
///
///     Tween(*panel).MoveY(0, 0.5f).Ease(Ease::BackInOut).Then(&Menu::AnimationCompleted);
///
/// It reads its starting value when its delay is over, and then takes over from any running tween of the same
/// property of the same object, which ends without its completion step.
#pragma once

#include <functional>

#include "engine/callback.h"
#include "engine/geometry.h"
#include "engine/ref.h"
#include "engine/tween/ease.h"

namespace engine {

class Component;
class Object;

class Tweening {
public:
    Tweening(Component& owner, Object& target);

    /// Local positions, but for MoveInWorld.
    Tweening& Move(Vec2 to, float seconds);
    Tweening& MoveX(float to, float seconds);
    Tweening& MoveY(float to, float seconds);
    Tweening& MoveInWorld(Vec2 to, float seconds);
    Tweening& Scale(Vec2 to, float seconds);
    Tweening& ScaleX(float to, float seconds);
    Tweening& ScaleY(float to, float seconds);
    /// Through every degree between the two numbers; TurnTo takes the shorter way round.
    Tweening& Rotate(float toDegrees, float seconds);
    Tweening& TurnTo(float degrees, float seconds);
    /// The alpha of the target's canvas group or, without one, of its graphic's colour.
    Tweening& Fade(float toAlpha, float seconds);
    /// The volume of the target's audio source.
    Tweening& Volume(float to, float seconds);
    /// Hands each value to `update`, which may be a member function of the owner.
    Tweening& Value(float from, float to, float seconds, std::function<void(float)> update);
    template <class T, class Number>
    Tweening& Value(float from, float to, float seconds, void (T::*update)(Number)) {
        return Value(from, to, seconds, [self = OwnerAs<T>(), update](float value) {
            (self->*update)(static_cast<Number>(value));
        });
    }

    /// Linear unless set.
    Tweening& Ease(engine::Ease curve);
    Tweening& Delay(float seconds);
    /// Starts again from the same value, without end.
    Tweening& Loop();
    Tweening& RealTime();

    /// The step at the end, which may be a member function of the owner.
    Tweening& Then(std::function<void()> step);
    template <class T>
    Tweening& Then(void (T::*step)()) {
        return Then(BindStep(OwnerAs<T>(), step));
    }

private:
    friend class TweenList;

    enum Property : unsigned {
        NONE = 0,
        X = 1,
        Y = 2,
        WIDTH = 4,
        HEIGHT = 8,
        ANGLE = 16,
        ALPHA = 32,
        VOLUME = 64
    };
    /// Every property fits in two numbers.
    using Reader = std::function<Vec2(Object&)>;
    using Writer = std::function<void(Object&, Vec2)>;

    template <class T>
    T* OwnerAs() const {
        return static_cast<T*>(owner.Get());
    }
    Tweening& Animate(unsigned changed, Vec2 end, float seconds, Reader reader, Writer writer);
    bool Ended() const { return !owner || !target; }
    void End() { target = nullptr; }

    Ref<Component> owner;
    Ref<Object> target;
    unsigned properties = NONE;
    Reader read;
    Writer write;
    std::function<void()> completion;
    Vec2 from{0}, to{0};
    double elapsed = 0, delay = 0, duration = 0;
    engine::Ease ease = engine::Ease::Linear;
    bool loops = false, realTime = false, begun = false;
};

/// Ends every tween of an object where it stands, without the completion steps.
void StopTweens(const Object& target);
bool IsTweening(const Object& target);

}  // namespace engine
