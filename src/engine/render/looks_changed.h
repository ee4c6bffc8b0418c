/// Whatever changes the picture says so here, and a frame in which nothing did costs no drawing at all.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

namespace engine {

/// Only ever compared with an earlier reading.
inline std::uint64_t looksRevision = 1;

inline void LooksChanged() {
    ++looksRevision;
}

/// Sets a field that shows on screen, and answers whether it differed.
template <class T>
bool Change(T& field, std::type_identity_t<T> value) {
    if (field == value) return false;
    field = std::move(value);
    LooksChanged();
    return true;
}

}  // namespace engine
