/// A list of handlers. Each subscription has an owner and ends with it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/callback.h"
#include "engine/ref.h"

namespace engine {

template <class... Args>
class Event {
public:
    /// `step` takes the event's arguments, or none.
    template <class Owner, class Member, class T>
    void Subscribe(Owner& owner, Member T::*step) {
        Add(owner, KeyOf(step), BindStep<Args...>(static_cast<T*>(&owner), step));
    }
    void Subscribe(Referable& owner, std::function<void(Args...)> handler) {
        Add(owner, {}, std::move(handler));
    }

    void Unsubscribe(const Referable& owner) {
        for (const auto& each : subscriptions) {
            if (each->owner.Get() == &owner) each->owner = nullptr;
        }
    }
    template <class Member, class T>
    void Unsubscribe(const Referable& owner, Member T::*step) {
        for (const auto& each : subscriptions) {
            if (each->owner.Get() == &owner && each->key == KeyOf(step)) each->owner = nullptr;
        }
    }

    bool HasSubscribers() const {
        for (const auto& each : subscriptions) {
            if (each->owner) return true;
        }
        return false;
    }

    /// Calls the handlers in the order in which they subscribed. One added meanwhile waits for the next time.
    void Raise(Args... args) const {
        for (const auto& each : List(subscriptions)) {
            if (each->owner) Guarded([&] { each->handler(args...); });
        }
    }

private:
    struct Subscription {
        Ref<Referable> owner;
        StepKey key;
        std::function<void(Args...)> handler;
    };
    using List = std::vector<std::shared_ptr<Subscription>>;

    void Add(Referable& owner, StepKey key, std::function<void(Args...)> handler) {
        std::erase_if(subscriptions, [](const auto& each) { return !each->owner; });
        subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, key, std::move(handler)}));
    }

    List subscriptions;
};

}  // namespace engine
