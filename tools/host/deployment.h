/// Where the game expects its API and content host, and the key that it shows them.
#pragma once

#include <string>

#include "platform/device.h"

namespace host {

struct Deployment {
    /// Throws std::invalid_argument, naming the setting, unless both addresses are on one loopback port and
    /// there is an API key.
    static Deployment From(const platform::Settings& settings);

    int port = 0;
    /// Both begin and end with "/".
    std::string apiPath, filesPath;
    std::string filesUrl;
    std::string apiKey;
    /// Empty accepts any.
    std::string applicationId;
};

}  // namespace host
