/*
 * Measures waits by the clock of the registered Pacing, so that a Due made without one, or read
 * after it is gone, counts as reached at once.
 */
#include "platform/pacing.h"

#include <fmt/core.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace platform {
namespace {

/// Far beyond what any work of the game takes on a loaded machine.
constexpr std::chrono::seconds PATIENCE{60};
constexpr std::chrono::microseconds LOOK_INTERVAL{100};

const Pacing* current = nullptr;

}  // namespace

Pacing::Pacing(const double& playedSeconds) : playedSeconds(playedSeconds) {
    current = this;
}

Pacing::~Pacing() {
    // A later Pacing may have taken over, and its registration must outlive this one.
    if (current == this) current = nullptr;
}

const Pacing* Pacing::Current() {
    return current;
}

Due Due::In(double seconds) {
    Due due;
    if (const Pacing* pacing = Pacing::Current()) {
        due.paced = true;
        due.begun = pacing->Now();
        due.moment = due.begun + seconds;
    }
    return due;
}

bool Due::Reached() const {
    const Pacing* pacing = Pacing::Current();
    // The clock must pass `begun` too: work begun at 5.0 with a delay of 0 is not yet reached
    // while the clock still shows 5.0.
    return !paced || !pacing || (pacing->Now() > begun && pacing->Now() >= moment);
}

void AwaitResult(const std::function<bool()>& ready, const std::function<std::string()>& what) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw StuckWork(fmt::format("{} was still not done after {} s", what(), PATIENCE.count()));
        }
        std::this_thread::sleep_for(LOOK_INTERVAL);
    }
}

}  // namespace platform
