/// What the host answers: the game's six API calls, the catalogue and the baked files.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "host/accounts.h"
#include "host/deployment.h"

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace host {

std::int64_t SystemMilliseconds();

struct ServiceOptions {
    Deployment deployment;
    std::string contentFolder;
    std::string stateFolder;
    /// Milliseconds since 1970.
    std::function<std::int64_t()> clock = SystemMilliseconds;
    std::int64_t tokenSeconds = 24 * 60 * 60;
    /// Names a player who signs up without a name.
    std::function<std::string()> newPlayerId = Accounts::NewId;
    /// Keys that replace those of the baked configuration.
    std::map<std::string, std::string> configuration;
};

/// Safe to use from several threads.
class Service {
public:
    /// Throws when the content folder is not a baked one.
    explicit Service(ServiceOptions options);

    void Answer(const httplib::Request& request, httplib::Response& response);

    /// The catalogue's text as of now.
    std::string Catalogue() const;

private:
    using Json = nlohmann::json;

    void Route(const httplib::Request& request, httplib::Response& response);
    void CheckApiKey(const httplib::Request& request) const;
    void CheckToken(const httplib::Request& request) const;
    void CheckApplication(const std::string& id) const;

    Json ServerTime(const httplib::Request& request);
    Json SignUp(const httplib::Request& request);
    Json Login(const httplib::Request& request);
    Json SynchronizeProfile(const httplib::Request& request);
    Json GetConfiguration(const httplib::Request& request);
    Json UpdateUserState(const httplib::Request& request);

    void ServeCatalogue(const std::string& name, httplib::Response& response) const;
    void ServeFile(const std::string& name, httplib::Response& response) const;

    Json Configuration() const;
    Player KnownPlayer(const std::string& id) const;
    std::int64_t NowSeconds() const { return options.clock() / 1000; }

    const ServiceOptions options;
    const std::string bakedCatalogue;
    const std::string bakedConfiguration;
    Accounts accounts;
};

/// Thrown to answer a request with an error status.
struct Refusal {
    enum Status { BadRequest = 400, Unauthorized = 401, NotFound = 404, MethodNotAllowed = 405 };

    Status status;
    std::string message;
};

}  // namespace host
