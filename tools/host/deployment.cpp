/*
 * Reads the host's settings into a Deployment and refuses unusable ones with an exception that
 * names the setting.
 */
#include "host/deployment.h"

#include <regex>
#include <stdexcept>

namespace host {
namespace {

constexpr int HIGHEST_PORT = 65535;

struct Address {
    int port;
    std::string path;
};

// A missing setting reads as empty, so callers treat the two alike.
std::string Value(const platform::Settings& settings, const std::string& name) {
    const auto found = settings.find(name);
    return found == settings.end() ? "" : found->second;
}

Address ReadAddress(const platform::Settings& settings, const std::string& name) {
    // The first group is the port, without leading zeros, and the second the path, which begins
    // and ends with a slash; a lone "/" will do.
    const std::regex form(R"(http://(?:127\.0\.0\.1|localhost):([1-9][0-9]{0,4})((?:/[\w.-]+)*/))");
    const auto url = Value(settings, name);
    std::smatch parts;
    // The pattern allows five digits, so stoi cannot overflow, but 70000 still has to be caught
    // here. `parts` is read only after a match.
    if (!std::regex_match(url, parts, form) || std::stoi(parts[1]) > HIGHEST_PORT) {
        throw std::invalid_argument(name + " must be an address such as http://127.0.0.1:8750/");
    }
    return {std::stoi(parts[1]), parts[2]};
}

}  // namespace

Deployment Deployment::From(const platform::Settings& settings) {
    const auto api = ReadAddress(settings, "QL_DEV_CLOUD");
    const auto files = ReadAddress(settings, "QL_DEV_FILES_CLOUD");
    const auto apiKey = Value(settings, "QL_APP_X_API_KEY_CLOUD");
    if (files.port != api.port)
        throw std::invalid_argument("QL_DEV_FILES_CLOUD must use QL_DEV_CLOUD's port");
    if (apiKey.empty()) throw std::invalid_argument("QL_APP_X_API_KEY_CLOUD must be set");
    // The application id is passed on unchecked, since it may be empty.
    return {.port = api.port,
            .apiPath = api.path,
            .filesPath = files.path,
            .filesUrl = Value(settings, "QL_DEV_FILES_CLOUD"),
            .apiKey = apiKey,
            .applicationId = Value(settings, "APPLICATION_ID")};
}

}  // namespace host
