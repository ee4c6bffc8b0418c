#include "net/legacy/parse_connection.h"

#include "core/model/json.h"
#include "core/prelude.h"
#include "platform/device.h"

namespace quillory {

namespace {

/// A self-hosted server checks no client key.
constexpr const char* NO_CLIENT_KEY = "na";

std::string SettingOf(int server, const char* name) {
    return platform::Device::Current().Setting(fmt::format("LEGACY_SERVER_{}_{}", server, name));
}

ParseConnection Server(int number, std::string clientKey) {
    const std::string url = SettingOf(number, "URL");
    return {.DotNetKey = std::move(clientKey),
            .ServerUrl = url,
            .APIUrl = url.empty() ? url : url + ParseConnection::API_FOLDER,
            .AppId = SettingOf(number, "APP_ID"),
            .RestAPIKey = SettingOf(number, "REST_API_KEY")};
}

ParseConnection WithoutKeys(ParseConnection server) {
    server.DotNetKey = server.AppId = server.RestAPIKey = "***";
    return server;
}

}  // namespace

std::array<ParseConnection, 3> ParseConnection::ParseConnections() {
    return {Server(1, NO_CLIENT_KEY), Server(2, NO_CLIENT_KEY), Server(3, SettingOf(3, "DOTNET_KEY"))};
}

std::string ParseConnection::GetJSON() const {
    return JsonNode::Object({{"DotNetKey", DotNetKey},
                             {"ServerUrl", ServerUrl},
                             {"APIUrl", APIUrl},
                             {"AppId", AppId},
                             {"RestAPIKey", RestAPIKey}})
        .ToString();
}

ParseConnection ParseConnection::GetFromString(const std::string& text) {
    const JsonNode node = JsonNode::Parse(text);
    ParseConnection server{.DotNetKey = node["DotNetKey"].AsText(),
                           .ServerUrl = node["ServerUrl"].AsText(),
                           .APIUrl = node["APIUrl"].AsText(),
                           .AppId = node["AppId"].AsText(),
                           .RestAPIKey = node["RestAPIKey"].AsText()};
    Log("{}", WithoutKeys(server).GetJSON());
    return server;
}

}  // namespace quillory
