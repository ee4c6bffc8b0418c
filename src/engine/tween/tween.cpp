/*
 * Fills in the description of one tween. Each property call goes through Animate, which stores
 * what changes, the end value, the duration, and how to read and write the value. Nothing on the
 * target is read or written here: TweenList does that later, frame by frame. Each call returns the
 * same tween, so that calls chain.
 */
#include "engine/tween/tween.h"

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine {

Tweening::Tweening(Component& owner, Object& target) : owner(owner), target(target) {}

// Overwrites all that an earlier property call set, so a tween has one property call in effect,
// the last. `changed` holds the bits by which TweenList finds tweens that compete for the same
// property.
Tweening& Tweening::Animate(unsigned changed, Vec2 end, float seconds, Reader reader, Writer writer) {
    properties = changed;
    to = end;
    duration = seconds;
    read = std::move(reader);
    write = std::move(writer);
    return *this;
}

Tweening& Tweening::Move(Vec2 to, float seconds) {
    return Animate(X | Y, to, seconds, &Object::LocalPosition, &Object::SetLocalPosition);
}

Tweening& Tweening::MoveX(float to, float seconds) {
    // Only the X bit and the x coordinate are used, so a MoveY of the same object can run beside
    // it.
    return Animate(X, Vec2(to), seconds, &Object::LocalPosition, [](Object& o, Vec2 v) { o.SetLocalX(v.x); });
}

Tweening& Tweening::MoveY(float to, float seconds) {
    return Animate(Y, Vec2(to), seconds, &Object::LocalPosition, [](Object& o, Vec2 v) { o.SetLocalY(v.y); });
}

Tweening& Tweening::MoveInWorld(Vec2 to, float seconds) {
    // Shares its bits with Move, so either takes over from the other although they measure in
    // different spaces.
    return Animate(X | Y, to, seconds, &Object::WorldPosition, &Object::SetWorldPosition);
}

Tweening& Tweening::Scale(Vec2 to, float seconds) {
    return Animate(WIDTH | HEIGHT, to, seconds, &Object::Scale, [](Object& o, Vec2 v) { o.SetScale(v); });
}

Tweening& Tweening::ScaleX(float to, float seconds) {
    return Animate(WIDTH, Vec2(to), seconds, &Object::Scale, [](Object& o, Vec2 v) {
        // The other axis is read afresh at each write, which leaves room for a ScaleY running at
        // the same time.
        o.SetScale({v.x, o.Scale().y});
    });
}

Tweening& Tweening::ScaleY(float to, float seconds) {
    return Animate(HEIGHT, Vec2(to), seconds, &Object::Scale, [](Object& o, Vec2 v) {
        o.SetScale({o.Scale().x, v.y});
    });
}

Tweening& Tweening::Rotate(float toDegrees, float seconds) {
    const auto angle = [](Object& o) { return Vec2(o.Rotation()); };
    return Animate(ANGLE, Vec2(toDegrees), seconds, angle, [](Object& o, Vec2 v) { o.SetRotation(v.x); });
}

Tweening& Tweening::TurnTo(float degrees, float seconds) {
    Rotate(degrees, seconds);
    // Replaces the reader that Rotate has just set, so it must come after. It shifts the start by
    // whole turns to within 180 degrees of the end: from 350 to 10, the remainder of 340 is -20,
    // so the turn runs from -10 to 10.
    read = [degrees](Object& o) { return Vec2(degrees + std::remainder(o.Rotation() - degrees, 360.0f)); };
    return *this;
}

Tweening& Tweening::Fade(float toAlpha, float seconds) {
    const auto alpha = [](Object& o) {
        // The group is looked up at each read and write, not when the tween is described.
        return Vec2(o.parts.group ? o.parts.group->Alpha() : o.parts.graphic->Alpha());
    };
    const auto setAlpha = [](Object& o, Vec2 v) {
        o.parts.group ? o.parts.group->SetAlpha(v.x) : o.parts.graphic->SetAlpha(v.x);
    };
    return Animate(ALPHA, Vec2(toAlpha), seconds, alpha, setAlpha);
}

Tweening& Tweening::Volume(float to, float seconds) {
    const auto volume = [](Object& o) { return Vec2(o.Require<AudioSource>().Volume()); };
    return Animate(VOLUME, Vec2(to), seconds, volume,
                   [](Object& o, Vec2 v) { o.Require<AudioSource>().SetVolume(v.x); });
}

Tweening& Tweening::Value(float from, float to, float seconds, std::function<void(float)> update) {
    const auto start = [from](Object&) { return Vec2(from); };
    // With NONE for its property it neither takes over from another tween nor is taken over, so
    // several can run on one target.
    return Animate(NONE, Vec2(to), seconds, start,
                   [update = std::move(update)](Object&, Vec2 v) { update(v.x); });
}

Tweening& Tweening::Ease(engine::Ease curve) {
    ease = curve;
    return *this;
}

Tweening& Tweening::Delay(float seconds) {
    delay = seconds;
    return *this;
}

Tweening& Tweening::Loop() {
    loops = true;
    return *this;
}

Tweening& Tweening::RealTime() {
    realTime = true;
    return *this;
}

Tweening& Tweening::Then(std::function<void()> step) {
    completion = std::move(step);
    return *this;
}

}  // namespace engine
