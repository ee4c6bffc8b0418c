/// How a driven game's transfers reach a server: from the next frame, and in the order that the game sent
/// them.
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/http.h"
#include "support/local_host.h"
#include "support/player.h"

namespace platform {
namespace {

using support::Fault;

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

}  // namespace
}  // namespace platform
