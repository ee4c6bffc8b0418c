/*
 * Reads the time from the system's clock, and the offset from UTC from the C library's time zone
 * rules.
 */
#include <chrono>
#include <ctime>

#include "platform/desktop/services.h"

namespace platform {
namespace {

class SystemClock : public Clock {
public:
    std::int64_t UnixMilliseconds() const override {
        return std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    }

    int UtcOffsetMinutesAt(std::int64_t unixMilliseconds) const override {
        const std::time_t moment = unixMilliseconds / 1000;
        std::tm local{};
        // localtime_r, unlike localtime, need not read the time zone setting itself.
        tzset();
        localtime_r(&moment, &local);
        // tm_gmtoff counts seconds east of UTC, so 19800 gives 330 minutes.
        return static_cast<int>(local.tm_gmtoff / 60);
    }
};

}  // namespace

std::unique_ptr<Clock> CreateSystemClock() {
    return std::make_unique<SystemClock>();
}

}  // namespace platform
