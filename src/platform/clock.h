/// The device's calendar clock. Time within the game comes from the engine's frames instead.
#pragma once

#include <cstdint>

namespace platform {

class Clock {
public:
    virtual ~Clock() = default;

    /// Since 1970-01-01 UTC.
    virtual std::int64_t UnixMilliseconds() const = 0;
    /// Local time minus UTC at that moment, which summer time may change.
    virtual int UtcOffsetMinutesAt(std::int64_t unixMilliseconds) const = 0;
    int UtcOffsetMinutes() const { return UtcOffsetMinutesAt(UnixMilliseconds()); }
};

}  // namespace platform
