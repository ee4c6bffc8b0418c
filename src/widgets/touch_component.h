/// Base of the components that the touch router finds by their collider.
#pragma once

#include <string>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

class TouchComponentBase : public Component {
public:
    static constexpr int NO_FINGER = -1;

    /// Sent by name, with the component as its argument.
    struct Message {
        std::string methodName;
        bool enabled = true;
        /// The component's own object unless set.
        Ref<Object> target = nullptr;
    };
    template <class T>
    using EventHandler = Event<T&>;

    /// Those of the last event.
    int FingerIndex() const { return fingerIndex; }
    Vec2 FingerPos() const { return fingerPos; }

    /// Logs and disables the component when its object has no collider.
    void Start() override;

protected:
    bool Send(const Message& msg);

    int fingerIndex = NO_FINGER;
    Vec2 fingerPos{0};
};

}  // namespace quillory
