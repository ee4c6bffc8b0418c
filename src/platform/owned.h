/// Ownership of a C library's handles.
#pragma once

#include <memory>

namespace platform {

template <auto Destroy>
struct Destroyer {
    void operator()(auto* handle) const { Destroy(handle); }
};

template <class Handle, auto Destroy>
using Owned = std::unique_ptr<Handle, Destroyer<Destroy>>;

}  // namespace platform
