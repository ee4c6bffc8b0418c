/// Static state that goes back to its first value when the game is torn down, so that it can be launched
/// again in the same process.
#pragma once

#include <utility>

namespace engine {

/// A static of this type has `reset` called at every teardown.
struct AtTeardown {
    explicit AtTeardown(void (*reset)(void* context), void* context = nullptr);
};

void ResetStatics();

/// A static variable that reads and assigns like a T.
template <class T>
class Static {
public:
    explicit Static(T first = {}) : value(first), first(std::move(first)) {}
    Static(const Static&) = delete;

    Static& operator=(T next) {
        value = std::move(next);
        return *this;
    }
    operator const T&() const { return value; }  // NOLINT(google-explicit-constructor)
    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    static void Reset(void* context) {
        auto& self = *static_cast<Static*>(context);
        self.value = self.first;
    }

    T value;
    T first;
    AtTeardown registration{&Static::Reset, this};
};

}  // namespace engine
