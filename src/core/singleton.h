/// Base of a scene-surviving component that no scene holds: it is made when it is first asked for.
#pragma once

#include <mutex>

#include "core/prelude.h"
#include "engine/engine.h"

namespace quillory {

/// T names itself in a static `NAME`.
template <class T>
class Singleton : public Component {
public:
    /// Empty from the moment that the app quits or the instance is destroyed.
    static Ref<T> Instance() {
        if (m_ShuttingDown) {
            Log("[Singleton] Instance '{}' already destroyed. Returning null.", T::NAME);
            return nullptr;
        }
        const std::lock_guard guard(m_Lock);
        if (!m_Instance) m_Instance = FindComponent<T>();
        if (!m_Instance) m_Instance = Create();
        return m_Instance;
    }

    void OnApplicationQuit() override { m_ShuttingDown = true; }
    void OnDestroy() override { m_ShuttingDown = true; }

private:
    static T& Create() {
        Object& object = CreateObject(std::string(T::NAME) + " (Singleton)");
        object.DontDestroyOnLoad();
        return object.Add<T>();
    }

    static inline Ref<T> m_Instance;
    static inline std::recursive_mutex m_Lock;
    static inline Static<bool> m_ShuttingDown{false};
};

}  // namespace quillory
