/// A player whose game talks to a host of its own, and the ways in which that host can fail them.
#pragma once

#include <gmock/gmock.h>

#include "core/game_director.h"
#include "core/model/profile.h"
#include "platform/files.h"
#include "platform/preferences.h"
#include "support/local_host.h"
#include "support/net_steps.h"

namespace quillory {

using support::Fault;
using support::Player;

class Online : public testing::Test {
protected:
    /// Long enough for the longest time-out, the catalogue's.
    static constexpr double PATIENCE_SECONDS = 120;

    void Start() { support::ReachMenus(player, PATIENCE_SECONDS); }
    void Restart() {
        host.ForgetRequests();
        player.KillAndRelaunch();
        Start();
    }
    void WaitToSee(const std::string& text) {
        player.WaitUntil(
            text, [&] { return Player::Sees(text); }, PATIENCE_SECONDS);
    }

    int Asked(const std::string& pathPart) const { return static_cast<int>(host.Requests(pathPart).size()); }
    std::optional<std::string> Stored(const std::string& name) const {
        return platform::ReadFile(player.File(name));
    }
    void PublishNewCatalogue() { host.ServeCatalogue(host.Catalogue() + "\n"); }
    /// As time would.
    static void ExpireToken() {
        CloudProfile::CurrentProfile->TokenExpiresOn = 0;
        CloudProfile::CurrentProfile->Save();
    }

    support::LocalHost host;
    Player player{{.settings = host.Settings()}};
};

struct NamedFault {
    const char* name;
    Fault fault;
};

inline constexpr NamedFault FAULTS[] = {{"Refused", Fault::Refused},
                                        {"Silent", Fault::Silent},
                                        {"ServerError", Fault::ServerError},
                                        {"CutShort", Fault::CutShort},
                                        {"Garbage", Fault::Garbage}};

/// Every fault, over each of some requests; a request has a `name`.
template <class Request>
class OverFaults : public Online, public testing::WithParamInterface<std::tuple<Request, NamedFault>> {
public:
    static std::string Name(const testing::TestParamInfo<std::tuple<Request, NamedFault>>& row) {
        return std::string(std::get<0>(row.param).name) + std::get<1>(row.param).name;
    }

protected:
    const Request& request = std::get<0>(this->GetParam());
    const Fault fault = std::get<1>(this->GetParam()).fault;
};

}  // namespace quillory
