/// Base of the services that live through every scene. The first of each kind registers itself; a later one,
/// from a scene that is loaded again, destroys its whole object at once.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

template <class T>
class SceneSurvivor : public Component {
public:
    /// Searches the loaded scenes while none is registered, so it also answers before the service is awake.
    static Ref<T> Instance() {
        if (!instance) instance = FindComponent<T>();
        return instance;
    }

    void Awake() final {
        if (instance && instance.Get() != this) return Owner().Destroy();
        instance = static_cast<T*>(this);
        Owner().DontDestroyOnLoad();
        OnCreated();
    }

protected:
    /// The Awake of the one that stays.
    virtual void OnCreated() {}

private:
    static inline Ref<T> instance;
};

}  // namespace quillory
