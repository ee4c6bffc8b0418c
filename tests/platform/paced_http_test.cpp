/// How a driven game's transfers reach a server: from the next frame, and in the order that the game sent
/// them.
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/http.h"
#include "platform/pacing.h"
#include "support/local_host.h"
#include "support/player.h"

namespace platform {
namespace {

using support::Fault;
using testing::HasSubstr;

TEST(PacedHttp, RequestsSentInOneFrameReachTheServerInTheOrderSent) {
    constexpr int REQUESTS = 8;
    support::LocalHost host;
    support::Player player({.launch = [] {}});
    host.Break("/asked/", Fault::ServerError, 1);
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
    std::vector<std::string> paths;
    for (int i = 0; i < REQUESTS; ++i) {
        paths.push_back("/files/asked/" + std::to_string(i));
        transfers.push_back(
            player->device.http->Send({.url = host.FilesUrl() + "asked/" + std::to_string(i)}));
    }
    EXPECT_TRUE(host.Requests().empty()) << "sent before the next frame";

    player.WaitUntil("the answers", [&] {
        return std::ranges::all_of(transfers, [](const auto& each) { return each->Done(); });
    });
    std::vector<std::string> asked;
    for (const auto& request : host.Requests()) asked.push_back(request.path);
    EXPECT_EQ(asked, paths);
    EXPECT_EQ(transfers.front()->Status(), 500);
    for (int i = 1; i < REQUESTS; ++i) EXPECT_NE(transfers[i]->Status(), 500) << i;
}

struct HeldBack {
    const char* name;
    const char* path;
    Fault fault;

    friend void PrintTo(const HeldBack& row, std::ostream* out) { *out << row.name; }
};

class PacedHttpHeldBack : public testing::TestWithParam<HeldBack> {};

/// The game's own limit judges an answer that the server holds back, however much of it went out first and
/// whatever its status: the frame never waits for it.
TEST_P(PacedHttpHeldBack, EndsAtTheGamesOwnLimit) {
    constexpr float STALL_SECONDS = 2;
    support::LocalHost host;
    support::Player player({.launch = [] {}});
    host.Break(GetParam().path, GetParam().fault);
    const auto transfer =
        player->device.http->Send({.url = host.FilesUrl() + GetParam().path, .stallTimeout = STALL_SECONDS});

    player.WaitUntil("the game's own limit", [&] { return transfer->Done(); });
    EXPECT_THAT(transfer->Error(), HasSubstr("timed out"));
    EXPECT_GE(Pacing::Current()->Now(), STALL_SECONDS);
    EXPECT_EQ(host.Requests(GetParam().path).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Answers, PacedHttpHeldBack,
                         testing::Values(HeldBack{"HalfOfAPicture", "Banners/Autumn.jpg", Fault::Stalled},
                                         HeldBack{"HalfOfANotFound", "Banners/Nowhere.jpg", Fault::Stalled},
                                         HeldBack{"NothingOfANotFound", "Banners/Nowhere.jpg",
                                                  Fault::Silent}),
                         [](const auto& info) { return std::string(info.param.name); });

/// A store asks for a screenful of pictures at once. However many the server holds back, every one of them
/// ends at the game's own limit, and the frame waits for none.
TEST(PacedHttp, ManyAnswersHeldBackAtOnceEachEndAtTheGamesOwnLimit) {
    constexpr int REQUESTS = 40;
    constexpr float STALL_SECONDS = 2;
    support::LocalHost host;
    support::Player player({.launch = [] {}});
    host.Break("Banners/", Fault::Silent);
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
    for (int i = 0; i < REQUESTS; ++i) {
        transfers.push_back(
            player->device.http->Send({.url = host.FilesUrl() + "Banners/" + std::to_string(i) + ".jpg",
                                       .stallTimeout = STALL_SECONDS}));
    }

    player.WaitUntil("the game's own limits", [&] {
        return std::ranges::all_of(transfers, [](const auto& each) { return each->Done(); });
    });
    for (const auto& transfer : transfers) EXPECT_THAT(transfer->Error(), HasSubstr("timed out"));
    EXPECT_EQ(host.Requests("Banners/").size(), REQUESTS);
}

}  // namespace
}  // namespace platform
