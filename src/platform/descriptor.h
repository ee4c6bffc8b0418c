/// Open files as the operating system hands them out. For use inside this layer only.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

namespace platform {

constexpr mode_t OWNER_ONLY = S_IRUSR | S_IWUSR;

/// Closes the file when it goes out of scope. False when the file failed to open.
class Descriptor {
public:
    explicit Descriptor(int number) : number(number) {}
    ~Descriptor() {
        if (number >= 0) close(number);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    explicit operator bool() const { return number >= 0; }
    int Get() const { return number; }
    int Release() { return std::exchange(number, -1); }

private:
    int number;
};

/// False, with the reason in errno, when not all of the bytes could be written.
inline bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace platform
