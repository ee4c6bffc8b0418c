/// The servers of the legacy backend, which the developer panel can record a switch to.
#pragma once

#include <array>
#include <string>

namespace quillory {

struct ParseConnection {
    std::string DotNetKey, ServerUrl, APIUrl, AppId, RestAPIKey;

    /// A server's calls lie in this folder below its address.
    static constexpr const char* API_FOLDER = "functions/";

    /// Two self-hosted servers and the hosted one, from the settings LEGACY_SERVER_1_URL and so on.
    static std::array<ParseConnection, 3> ParseConnections();

    std::string GetJSON() const;
    /// Throws JsonError.
    static ParseConnection GetFromString(const std::string& text);

    bool operator==(const ParseConnection&) const = default;
};

}  // namespace quillory
