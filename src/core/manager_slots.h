/// The director's slots for the managers that sit above it. The header of each manager fills its slot, as
/// `net/network_controller.h` fills `ManagerSlot<Slot::Network>`, so the director names none of them: a
/// caller that includes the manager's header gets it fully typed.
#pragma once

#include <cstddef>

#include "core/prelude.h"
#include "engine/ref.h"
#include "engine/scene/component.h"

namespace quillory {

namespace Slot {
struct GameState;
struct GamePlay;
struct Network;
struct Recommendations;
struct LocalNotifications;
struct PremiumPackTimer;
struct Facebook;
struct ImageDownloader;
}  // namespace Slot

template <class S>
struct ManagerSlot;

template <class S>
using ManagerIn = typename ManagerSlot<S>::type;

/// A manager that enters itself, as a Ref that reads its type from the slot.
template <class S>
class RegisteredManager {
public:
    RegisteredManager() = default;
    RegisteredManager(std::nullptr_t) {}  // NOLINT(google-explicit-constructor)
    template <class T>
    RegisteredManager& operator=(T* manager) {
        ref = Ref<Component>(manager);
        return *this;
    }
    RegisteredManager& operator=(std::nullptr_t) {
        ref = nullptr;
        return *this;
    }

    template <class Of = S>
    ManagerIn<Of>* Get() const {
        return static_cast<ManagerIn<Of>*>(ref.Get());
    }
    /// The manager as one of the interfaces that it implements, for a caller below it; none if it is not one.
    template <class Interface>
    Interface* As() const {
        return dynamic_cast<Interface*>(ref.Get());
    }
    explicit operator bool() const { return static_cast<bool>(ref); }
    template <class Of = S>
    ManagerIn<Of>* operator->() const {
        if (!ref) ThrowEmptyRef();
        return Get<Of>();
    }
    template <class Of = S>
    ManagerIn<Of>& operator*() const {
        return *operator-><Of>();
    }
    template <class T>
    operator Ref<T>() const {  // NOLINT(google-explicit-constructor)
        return Ref<T>(Get());
    }

private:
    Ref<Component> ref;
};

}  // namespace quillory
