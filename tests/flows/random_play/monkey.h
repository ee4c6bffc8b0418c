/// A restless player on a device of their own, in a world that misbehaves. Each action is one gesture, key or
/// outside event, followed by a wait of any length, often none. Whatever goes wrong is thrown.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "flows/random_play/reach.h"
#include "platform/random.h"
#include "support/local_host.h"
#include "support/player.h"

namespace quillory {
class Tile;
}

namespace support {

/// How often each thing happened, by name.
using Tally = std::map<std::string, int>;

struct Coverage {
    /// `sights` counts arrivals at each screen, and `controls` the taps on each control.
    Tally actions, sights, controls;
    /// Every action with what it chose and the scene that it left, and every arrival, in turn.
    std::vector<std::string> journal;
};

class Monkey {
public:
    Monkey(int seed, platform::Screen screen, bool online, Coverage& coverage);

    void Act();
    /// Stops fooling about and goes back to the home screen.
    void GoHome();
    /// The last actions and log lines, and where a screenshot was left.
    std::string DescribeFailure();

private:
    /// A mood lasts for a while, so that long errands such as a whole puzzle get done.
    enum Mood { Curious, Frantic, Solving, MOOD_COUNT };
    struct Action {
        const char* name;
        void (Monkey::*perform)();
        int weights[MOOD_COUNT];
    };
    static const Action ACTIONS[];

    const Action& ChooseAction();
    void Linger();
    void LookAround();
    void Note(std::string what);

    void TapControl();
    void TapTwoControls();
    void TapAnywhere();
    void Drag();
    void Pinch();
    void StrayFinger();
    void TurnWheel();
    void Type();
    void PressBack();
    void Solve();

    void PauseAndResume();
    void OpenPush();
    void SpoilNetwork();
    void MendNetwork();
    void ChangeDay();
    void WarnOfLowMemory();
    void Relaunch();

    Vec2 ChooseControl();
    Vec2 ChooseHandle();
    void Swipe(int finger, Vec2 from, Vec2 to);
    void LiftStrayFinger();
    void BringHome(const quillory::Tile& piece);
    void SetClocks(platform::HeadlessDevice& device);

    Vec2 AnyPoint();
    bool OneIn(int chances) { return random.Range(0, chances) == 0; }
    template <class List>
    auto AnyOf(const List& list) {
        return list[random.Range(0, static_cast<int>(std::size(list)))];
    }

    const int seed;
    platform::Random random;
    Coverage& coverage;
    /// The taps on each kind of control of this device alone, which its choices go by, so that the devices
    /// played before it in the same run do not change its game.
    Tally tapped;
    /// Unix milliseconds at the last launch or change of day.
    std::int64_t date;
    /// None for a device that has no server.
    std::unique_ptr<LocalHost> host;
    Player player;

    Mood mood = Curious;
    /// Where a finger that outstays its action is down.
    std::optional<Vec2> strayFinger;
    /// An answer held back comes after so many more actions.
    int actionsUntilMend = 0;
    std::map<std::string, bool> inSight;
    std::deque<std::string> trail;
};

}  // namespace support
