/// Weak handles. Whatever is kept from one frame to the next is a Ref, which reads as empty once its target
/// is destroyed.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

namespace engine {

/// Shared between a target and the Refs to it; the last of them frees it.
struct Lifeline {
    int holders = 1;
    bool alive = true;

    void Release();
};

/// Base of everything that a Ref can point at.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

protected:
    /// Empties every Ref to this, ahead of the destructor.
    void CutLifeline() { lifeline->alive = false; }

private:
    template <class T>
    friend class Ref;

    Lifeline* lifeline = new Lifeline;
};

[[noreturn]] void ThrowEmptyRef();

/// T may be incomplete, or an interface that the target implements.
template <class T>
class Ref {
public:
    // NOLINTBEGIN(google-explicit-constructor): a Ref is assigned from its target as a pointer would be.
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<Referable> U>
    requires std::convertible_to<U*, T*> Ref(U* target)
        : Ref(target, target ? static_cast<const Referable*>(target)->lifeline : nullptr) {}

    template <std::derived_from<Referable> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get(), other.lifeline) {}
    // NOLINTEND(google-explicit-constructor)

    Ref(const Ref& other) : Ref(other.target, other.lifeline) {}
    Ref(Ref&& other) noexcept : target(other.target), lifeline(std::exchange(other.lifeline, nullptr)) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Ref() {
        if (lifeline) lifeline->Release();
    }

    /// Null when empty. The pointer stays valid until the end of the frame.
    T* Get() const { return lifeline && lifeline->alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    /// These throw when empty, which the frame loop logs as a failure.
    T* operator->() const {
        if (!Get()) ThrowEmptyRef();
        return target;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class U>
    friend class Ref;

    Ref(T* target, Lifeline* lifeline) : target(target), lifeline(lifeline) {
        if (lifeline) ++lifeline->holders;
    }

    T* target = nullptr;
    Lifeline* lifeline = nullptr;
};

}  // namespace engine
