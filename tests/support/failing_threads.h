/// Makes threads fail to start for real, as they do once a process has reached its limit.
#pragma once

#include <pthread.h>

namespace support {

/// While one lives, a thread started without attributes of its own, as std::thread starts them, cannot start:
/// the system has no room for its stack, so that std::thread throws std::system_error "Resource temporarily
/// unavailable". Threads that run already go on.
class ThreadsCannotStart {
public:
    ThreadsCannotStart();
    ~ThreadsCannotStart();
    ThreadsCannotStart(const ThreadsCannotStart&) = delete;
    ThreadsCannotStart& operator=(const ThreadsCannotStart&) = delete;

private:
    pthread_attr_t usual{};
};

}  // namespace support
