/// QUILLORY_ACTIONS and QUILLORY_SEED make the long form: one new device after another, each with the next
/// seed.
#include <fmt/core.h>

#include <gmock/gmock.h>

#include "flows/long_form.h"
#include "flows/random_play/monkey.h"
#include "support/busy_cores.h"

namespace {

using namespace support;

constexpr int SHORT_FORM_ACTIONS = 2000;
constexpr int FEWEST_DEVICES = 4;
constexpr int MOST_ACTIONS_A_DEVICE = 2500;
constexpr int ACTIONS_BETWEEN_WAYS_HOME = 250;

struct Device {
    platform::Screen screen;
    bool online;
};
constexpr Device DEVICES[] = {{WIDE_TABLET, true}, {TABLET, true}, {PHONE, true}, {TABLET, false},
                              {PHONE, false},      {TABLET, true}, {PHONE, true}};

/// Answers how many actions it got through.
int PlayOnNewDevice(int seed, int actions, Coverage& coverage) {
    const auto [screen, online] = DEVICES[static_cast<std::size_t>(seed) % std::size(DEVICES)];
    Monkey monkey(seed, screen, online, coverage);
    int done = 0;
    try {
        while (done < actions) {
            ++done;
            monkey.Act();
            if (done % ACTIONS_BETWEEN_WAYS_HOME == 0) monkey.GoHome();
        }
    } catch (const std::exception& failure) {
        ADD_FAILURE() << "Seed " << seed << ", action " << done << ": " << failure.what() << "\n"
                      << monkey.DescribeFailure();
    }
    return done;
}

/// Every action, every choice that it made and every arrival are the same.
void ExpectOneGame(const Coverage& first, const Coverage& second) {
    const auto [one, other] = std::ranges::mismatch(first.journal, second.journal);
    EXPECT_TRUE(one == first.journal.end() && other == second.journal.end())
        << "Parted after " << one - first.journal.begin() << " entries: \""
        << (one == first.journal.end() ? "" : *one) << "\" against \""
        << (other == second.journal.end() ? "" : *other) << "\"";
}

void Print(const char* title, const Tally& tally) {
    fmt::print("{} ({}):\n", title, tally.size());
    for (const auto& [name, count] : tally) fmt::print("{:>9} {}\n", count, name);
}

TEST(RandomPlay, NothingFailsAndThereIsAlwaysAWayHome) {
    const int actions = NumberFromEnvironment("QUILLORY_ACTIONS", SHORT_FORM_ACTIONS);
    const int actionsADevice = std::clamp(actions / FEWEST_DEVICES, 1, MOST_ACTIONS_A_DEVICE);
    Coverage coverage;
    for (int seed = FirstSeed(), done = 0; done < actions; ++seed) {
        done += PlayOnNewDevice(seed, std::min(actionsADevice, actions - done), coverage);
        fmt::print("{} actions after seed {}\n", done, seed);
        std::fflush(stdout);
    }
    Print("Actions", coverage.actions);
    Print("Controls tapped", coverage.controls);
    Print("Arrivals", coverage.sights);
    for (const char* sight : {"home", "collection", "store", "pack detail", "pause menu"}) {
        EXPECT_GT(coverage.sights[sight], 0) << "Random play no longer gets to: " << sight;
    }
}

/// One seed plays one game, on a quiet machine or a loaded one: every action, every choice that it made and
/// every arrival are the same.
TEST(RandomPlay, OneSeedPlaysOneGameHoweverBusyTheMachine) {
    constexpr int SEED = 2, ACTIONS = 400, BUSY_THREADS = 4;
    Coverage quiet, loaded;
    PlayOnNewDevice(SEED, ACTIONS, quiet);
    {
        const BusyCores busy(BUSY_THREADS);
        PlayOnNewDevice(SEED, ACTIONS, loaded);
    }
    ASSERT_THAT(quiet.journal, testing::Contains(testing::StartsWith("network fault")));
    ExpectOneGame(quiet, loaded);
}

/// A failure of the long form names a seed, which plays the same game alone as after the seeds before it.
TEST(RandomPlay, ASeedPlaysOneGameWhateverWasPlayedBeforeIt) {
    constexpr int EARLIER_SEED = 13, SEED = 14, ACTIONS = 300;
    Coverage alone, afterAnother;
    PlayOnNewDevice(SEED, ACTIONS, alone);
    PlayOnNewDevice(EARLIER_SEED, ACTIONS, afterAnother);
    afterAnother.journal.clear();
    PlayOnNewDevice(SEED, ACTIONS, afterAnother);
    ExpectOneGame(alone, afterAnother);
}

}  // namespace
