/// When the game sees what was done for it on another thread. A player's device sees each result as soon as
/// it is there. A driven game, whose clock moves only when told, sees it from a moment of that clock fixed
/// when the work began, and the first look at or after that moment waits for the work: so a result reaches
/// the same frame on every machine, however loaded.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

namespace platform {

/// While one lives, results are paced by the driven game's clock. Only the thread that runs the frames
/// reads it.
class Pacing {
public:
    /// `playedSeconds` is the game's time, which only goes forward, whatever its calendar does.
    explicit Pacing(const double& playedSeconds);
    ~Pacing();
    Pacing(const Pacing&) = delete;
    Pacing& operator=(const Pacing&) = delete;

    /// None on a player's device.
    static const Pacing* Current();
    double Now() const { return playedSeconds; }

private:
    const double& playedSeconds;
};

/// The moment from which a result may be seen.
class Due {
public:
    /// Always reached.
    Due() = default;
    /// `seconds` of game time from now, and in a later frame than this one even when that is 0.
    static Due In(double seconds);

    /// Whether the result is held to game time: then it may be seen once `Reached`, and must be waited for.
    bool IsPaced() const { return paced && Pacing::Current(); }
    bool Reached() const;

private:
    bool paced = false;
    double begun = 0, moment = 0;
};

/// What a driven game reports when work that it waits for is not slow but stuck: a fault of the game or of
/// its test hosts, never of the player's device.
class StuckWork : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// For the thread that runs the frames: returns once `ready` answers true. After a minute of real time
/// it throws StuckWork with `what`.
void AwaitResult(const std::function<bool()>& ready, const std::function<std::string()>& what);

}  // namespace platform
