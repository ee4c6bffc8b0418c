/// The transport of the heartbeat and of the legacy backend's calls.
#include "core/constants.h"
#include "engine/web_request.h"
#include "net/raw_request.h"
#include "platform/crypto.h"

namespace quillory::QLNetworkPlugin {

namespace {

/// Of frame time, so that a pause does not count.
constexpr double FETCH_LIMIT_SECONDS = 10;

// Sent with the legacy GET and with the POST of bytes; the POST of form fields goes without them.
platform::HttpFields LegacyKeys() {
    return {{"X-Parse-Application-Id", QLConstants::QL_APP_KEY()},
            {"X-Parse-REST-API-Key", QLConstants::QL_REST_API_KEY()}};
}

}  // namespace

void QLRawRequest::GETCloud(const std::string& url, const std::optional<Pairs>& query) {
    StartTask(WaitForRequest({.url = WithQuery(url, query),
                              .credentials = {{"x-api-key", QLConstants::QL_APP_X_API_KEY_CLOUD()}}}));
}

void QLRawRequest::ExecuteGetRequestCloud(const std::string& url, const std::optional<Pairs>& query) {
    GETCloud(url, query);
}

void QLRawRequest::POST(std::string url, std::string bytes) {
    StartTask(WaitForRequest({.url = std::move(url), .credentials = LegacyKeys(), .body = std::move(bytes)}));
}

// Encode escapes the fields, so callers pass them raw.
void QLRawRequest::POST(std::string url, const Pairs& fields) {
    StartTask(WaitForRequest({.url = std::move(url),
                              .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                              .body = Encode(fields)}));
}

void QLRawRequest::ExecutePostRequest(std::string url, std::optional<std::string> bytes) {
    // Absent bytes become a body of one zero byte, while an empty string that is given is sent as
    // it is.
    POST(std::move(url), std::move(bytes).value_or(std::string(1, '\0')));
}

void QLRawRequest::GET(std::string url) {
    StartTask(WaitForRequest({.url = std::move(url), .credentials = LegacyKeys()}));
}

void QLRawRequest::GET(const std::string& url, const std::string& where) {
    // Here the url is only the part after BASE_URL, and the condition is escaped on its way into
    // the query.
    GET(WithQuery(BASE_URL() + url, Pairs{{"where", where}}));
}

// The condition also decides how the url is read: with one it is appended to BASE_URL, without one
// it must be a whole address.
void QLRawRequest::ExecuteGetRequest(const std::string& url, const std::optional<std::string>& where) {
    where ? GET(url, *where) : GET(url);
}

std::optional<std::string> QLRawRequest::Base64StrToByteArray(const std::string& text) {
    return platform::FromBase64(text);
}

std::string QLRawRequest::BASE_URL() {
    return platform::Device::Current().Setting("BASE_URL");
}

Task QLRawRequest::WaitForRequest(platform::HttpRequest request) {
    // Held by this task until the handler returns, since the handler gets only a reference to the
    // transfer.
    const WebRequest exchange(std::move(request));
    // The loop looks once a frame instead of awaiting the exchange, so that it can give up: begun
    // at 50, it stops waiting once the time passes 60.
    const double limit = Time().now + FETCH_LIMIT_SECONDS;
    while (!exchange->Done() && Time().now <= limit) co_await NextFrame();
    // A transfer that ran out of time is not done, so it goes to the failure handler and not to
    // OnRequestTimeOut.
    if (exchange->Done() && exchange->Error().empty()) {
        OnRequestResponseWithSuccess(*exchange);
    } else {
        OnRequestFailedWithErrorCode(*exchange);
    }
}

}  // namespace quillory::QLNetworkPlugin
