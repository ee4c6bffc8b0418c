/*
 * Tests the request that fetches the server's time, on which the game's date and its day counters
 * rest. The inherited host and player supply both ends: a test sets the host's answer, triggers a
 * request by starting, by resuming or by a direct call, and reads the director's flags and date
 * once the answer is in.
 */
#include "core/constants.h"
#include "core/model/configuration.h"
#include "net/network_controller.h"
#include "online.h"

namespace quillory {
namespace {

using namespace QLConstants;
using platform::Prefs;

class Heartbeat : public Online {
protected:
    // Resuming lowers the flag before the answer can arrive, so the wait cannot end on the answer
    // of an earlier beat.
    void Beat() {
        player->Pause();
        player->Resume();
        player.WaitUntil("the answer", [] { return Director().heartbeatCallCompleted; });
    }
};

TEST_F(Heartbeat, SetsTheLocalDateFromTheServersClock) {
    // The device is a year behind and two hours ahead of UTC. The server's 23:30 on 31 December
    // plus 120 minutes is 01:30 on 1 January 2025, so day, month and year all have to roll over
    // together.
    player->device.SetClock(DateTime(2024, 1, 1).UnixMilliseconds(), 120);
    host.SetDate(2024, 12, 31, 23, 30);
    Start();
    EXPECT_EQ(Director().CurrentDate.ToString("yyyy-MM-dd HH:mm"), "2025-01-01 01:30");
    EXPECT_EQ(std::tie(Director().day, Director().month, Director().year), std::tuple(1, 1, 2025));
    EXPECT_TRUE(Director().isDateChanged);
}

TEST_F(Heartbeat, WithoutATimeKeepsTheDateAndPollsUntilThereIsOne) {
    Start();
    const int year = Director().year;
    for (const char* answer : {R"({"result": {"status": 2000}})",
                               R"({"result": {"status": 2000, "data": {"serverTime": "soon"}}})",
                               R"({"result": {"status": 2001, "data": {"serverTime": 86400000}}})", ""}) {
        // The bad answer is given once. The next poll gets a good one, which lets each round end
        // with the time fetched.
        host.Reply("serverTime", answer, 200, 1);
        Beat();
        EXPECT_FALSE(Director().isServerTimeFetched) << answer;
        EXPECT_EQ(Director().year, year) << answer;
        // An unusable answer is still an answer and must not count as a lost connection.
        EXPECT_TRUE(Director().Network()->isConnected);
        player.WaitUntil(
            "the poll", [] { return Director().isServerTimeFetched; }, 11);
    }
}

TEST_F(Heartbeat, IsNotSentOnResumeWhileAPackDownloads) {
    Start();
    // Starts with true because the flag is still up from the start: no request leaves it so, while
    // the second round's request lowers it.
    for (const bool downloading : {true, false}) {
        Director().isPackDownloadRunning = downloading;
        player->Pause();
        player->Resume();
        EXPECT_EQ(Director().heartbeatCallCompleted, downloading);
    }
}

TEST_F(Heartbeat, RemovesOnlyItsOwnRequest) {
    Start();
    host.ForgetRequests();
    host.Break("serverTime", Fault::Silent, 1);
    Director().Network()->Heartbeat(true);
    player.WaitUntil("the slow request", [&] { return Asked("serverTime") == 1; });
    // The reference turns null when its object is destroyed. Both requests share one name, so it
    // also tells which of them is left.
    const Ref<Object> slow = FindObject("QLHeartbeatRequest");

    Beat();
    EXPECT_THAT(FindObjects("QLHeartbeatRequest"), testing::ElementsAre(slow.Get()));
    host.Mend();
    player.WaitUntil(
        "the slow answer", [&] { return !slow; }, 5);
}

TEST_F(Heartbeat, CountsDaysTowardsTheReviewPrompt) {
    /// The stored build, the status, days before, days after, and games.
    using Counters = std::array<int, 5>;
    // In the order of the counters above, since the two are matched by index.
    constexpr std::array KEYS{LAST_VERSION_OF_REVIEW, REVIEW_STATUS, ACTIVE_DAYS_BEFORE_REVIEW,
                              ACTIVE_DAYS_AFTER_REVIEW, GAMES_COMPLETED_BEFORE_REVIEW};
    // Rows in turn: a day is added before the review, then after it; the day that follows 19
    // starts the cycle over with zeros; status 1 stops the counting; a new build resets everything
    // and counts today as 1; with the prompt off nothing changes, not even the stored build.
    const struct {
        bool isOn;
        Counters before, after;
    } rows[] = {{true, {1, 0, 2, 0, 3}, {1, 0, 3, 0, 3}},   {true, {1, -1, 0, 18, 0}, {1, -1, 0, 19, 0}},
                {true, {1, -1, 1, 19, 2}, {1, 0, 0, 0, 0}}, {true, {1, 1, 0, 0, 0}, {1, 1, 0, 0, 0}},
                {true, {0, 1, 5, 5, 5}, {1, 0, 1, 0, 0}},   {false, {0, 0, 2, 0, 3}, {0, 0, 2, 0, 3}}};
    Start();
    for (const auto& row : rows) {
        QLConfigurationModel::showReviewPopup = row.isOn;
        for (std::size_t i = 0; i < KEYS.size(); ++i) Prefs().SetInt(KEYS[i], row.before[i]);
        Beat();
        Counters after{};
        std::ranges::transform(KEYS, after.begin(), [](const char* key) { return Prefs().GetInt(key); });
        EXPECT_EQ(after, row.after);
    }

    QLConfigurationModel::showReviewPopup = true;
    Director().DetIsDateChangedAfterDownloadingImage();
    Beat();
    // Still the 2 that the last row left, so this beat counted no day: a counted one would have
    // given 1 for the new build.
    EXPECT_EQ(Prefs().GetInt(ACTIVE_DAYS_BEFORE_REVIEW), 2);
}

}  // namespace
}  // namespace quillory
