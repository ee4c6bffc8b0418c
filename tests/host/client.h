/// Talks to a host through the game's own HTTP layer, one request at a time.
#pragma once

#include <nlohmann/json.hpp>
#include <thread>

#include "platform/http.h"
#include "support/local_host.h"

// The outcome of one request. A status of 0 goes with a request that got no HTTP answer, as when
// the host is stopped.
struct Answer {
    int status = 0;
    std::string error;
    std::string body;

    // Throws when the body is not JSON, so a test that expected data stops here.
    nlohmann::json Json() const { return nlohmann::json::parse(body); }
};

class Client {
public:
    // In the initialisers, host means the parameter, so settings can be read although the member
    // of that name is bound last. A missing setting throws.
    explicit Client(const support::LocalHost& host)
        : apiKey(host.Settings().at("QL_APP_X_API_KEY_CLOUD")),
          appId(host.Settings().at("APPLICATION_ID")),
          host(host) {}

    Answer Call(const std::string& name, std::optional<std::string> body = {}) {
        return Send(host.ApiUrl() + name, std::move(body));
    }
    Answer Fetch(const std::string& path) { return Send(host.FilesUrl() + path); }

    Answer Send(const std::string& url, std::optional<std::string> body = {}) {
        // Both credentials go with each request. With no token yet, the second is just "Bearer "
        // and nothing after it.
        const auto transfer =
            http->Send({.url = url,
                        .headers = {{"Content-Type", "application/json"}},
                        .credentials = {{"x-api-key", apiKey}, {"Authorization", "Bearer " + token}},
                        .body = std::move(body),
                        .timeout = timeout});
        // This loop sets no limit of its own, so the timeout given above is what must end a
        // transfer that hangs.
        for (http->Poll(); !transfer->Done(); http->Poll()) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return {transfer->Status(), transfer->Error(), transfer->Body()};
    }

    // The state travels as a string that itself holds JSON, so dump() escapes its quotes. With an
    // empty name, the name to use comes from the answer.
    Answer SignUp(const std::string& name = "", const std::string& state = R"({"id":"", "packIds":[  ]})") {
        return Call("signUp",
                    nlohmann::json{{"userState", state}, {"username", name}, {"appId", appId}}.dump());
    }

    /// Keeps the token, and gives its expiry.
    std::int64_t LogIn(const std::string& name) {
        // A refused login has no accessToken, so at() throws here and the former token stays in
        // place.
        const auto access = Call("login", nlohmann::json{{"username", name}}.dump()).Json().at("accessToken");
        token = access.at("jwtToken");
        return access.at("payload").at("exp");
    }

    void Join() { LogIn(SignUp().Json().at("username")); }
    nlohmann::json Configuration() { return Call("getConfiguration?appId=" + appId).Json(); }

    std::string apiKey, appId, token;
    float timeout = 60;

private:
    // Only a reference, so the host must outlive the client.
    const support::LocalHost& host;
    std::unique_ptr<platform::Http> http = platform::Http::Create();
};
