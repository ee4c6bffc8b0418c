#include "support/failing_threads.h"

#include <cstddef>
#include <stdexcept>

namespace support {

namespace {

/// More than an address space holds, so that no stack of this size is ever mapped.
constexpr std::size_t UNMAPPABLE_STACK_BYTES = std::size_t{1} << 46;

}  // namespace

ThreadsCannotStart::ThreadsCannotStart() {
    if (pthread_getattr_default_np(&usual) != 0) throw std::runtime_error("cannot read how threads start");
    pthread_attr_t unstartable;
    pthread_attr_init(&unstartable);
    const bool isSet = pthread_attr_setstacksize(&unstartable, UNMAPPABLE_STACK_BYTES) == 0 &&
                       pthread_setattr_default_np(&unstartable) == 0;
    pthread_attr_destroy(&unstartable);
    if (!isSet) {
        pthread_attr_destroy(&usual);
        throw std::runtime_error("cannot set the stack size with which threads start");
    }
}

ThreadsCannotStart::~ThreadsCannotStart() {
    pthread_setattr_default_np(&usual);
    pthread_attr_destroy(&usual);
}

}  // namespace support
