/*
 * Runs callbacks so that an exception is logged and kept, not passed on to the engine. The nesting
 * depth shows which callback is the outermost, and only after that one are requested scenes
 * loaded.
 */
#include "engine/callback.h"

#include <exception>
#include <utility>

#include "engine/scene/world.h"
#include "platform/log.h"

namespace engine {
namespace {

/// A failure that repeats every frame must not grow the list without end.
constexpr std::size_t MOST_FAILURES_KEPT = 100;

std::vector<std::string> caught;
int depth = 0;

void Report(const std::string& what) {
    platform::LogError("A callback failed: {}", what);
    if (caught.size() < MOST_FAILURES_KEPT) caught.push_back(what);
}

}  // namespace

bool RunGuarded(void (*call)(const void*), const void* context) {
    bool completed = false;
    ++depth;
    try {
        call(context);
        completed = true;
    } catch (const std::exception& failure) {
        Report(failure.what());
    } catch (...) {
        Report("an unknown exception");
    }
    // Loading happens while depth is still 1, so callbacks guarded during the load count as nested
    // and do not start another. It also happens after a callback that failed.
    if (depth == 1 && World::Exists()) World::Get().scenes.LoadRequested();
    --depth;
    return completed;
}

std::vector<std::string> TakeCaughtFailures() {
    return std::exchange(caught, {});
}

}  // namespace engine
