/// Every running tween, advanced once a frame in the order of their making.
#pragma once

#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class TweenList {
public:
    Tweening& Add(Component& owner, Object& target);
    void Stop(const Object& target);
    bool Any(const Object& target) const;

    void Advance();
    /// In real seconds; see World::SecondsUntilDue.
    double SecondsUntilDue() const;
    void Sweep();

private:
    void BeginIfDue(Tweening& tween);
    static void Step(Tweening& tween);

    std::vector<std::unique_ptr<Tweening>> tweens;
};

}  // namespace engine
