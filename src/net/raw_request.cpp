/*
 * Sends the cloud API's requests and hands each result to the subscribed callback, after which the
 * owning object is destroyed. JSON calls pass through SendJson, which sets key, content type and
 * timeout, to a task that checks the token, awaits the exchange and wraps the parsed body in a
 * status envelope. File calls skip the token check and the envelope and raise plain bytes. The
 * callback has to be subscribed before the answer comes, since it is raised once.
 */
#include "net/raw_request.h"

#include "core/constants.h"
#include "core/date_time.h"
#include "core/model/profile.h"
#include "engine/web_request.h"
#include "net/cloud_logic_manager.h"
#include "platform/unicode.h"

namespace quillory::QLNetworkPlugin {

namespace {

constexpr float JSON_TIMEOUT_SECONDS = 10;
constexpr float FILE_TIMEOUT_SECONDS = 100;

JsonNode Success(const JsonNode& result) {
    return JsonNode::Object({{"status", "OK"}, {"result", result}});
}

JsonNode Failure(const std::string& message) {
    return JsonNode::Object({{"status", "Error"}, {"message", message}});
}

}  // namespace

std::string Loggable(const std::string& text) {
    const auto holds = [&](const std::string& secret) {
        // An empty string is found in every text, so a key that is not set must not count as a
        // match.
        return !secret.empty() && text.find(secret) != std::string::npos;
    };
    const auto& profile = CloudProfile::CurrentProfile;
    // The word is sought in lower case, so "AccessToken" matches too, while the keys must match
    // exactly.
    const bool isSecret = platform::ToLower(text).find("token") != std::string::npos ||
                          holds(QLConstants::QL_APP_X_API_KEY_CLOUD()) ||
                          holds(QLConstants::QL_REST_API_KEY()) || (profile && holds(profile->AccessToken));
    return isSecret ? fmt::format("({} bytes withheld)", text.size()) : text;
}

void QLRawRequest::CloudPOST(std::string url, std::string body) {
    SendJson({.url = std::move(url), .body = std::move(body)});
}

void QLRawRequest::CloudGET(const std::string& url, const std::optional<Pairs>& query) {
    const std::string address = WithQuery(url, query);
    Log("CloudGET {}", address);
    SendJson({.url = address});
}

void QLRawRequest::CloudGETFile(const std::string& url, const std::optional<Pairs>& query) {
    platform::HttpRequest request{.url = WithQuery(url, query), .timeout = FILE_TIMEOUT_SECONDS};
    // A query that is given but holds no pairs turns "a/b" into "a/b?", and the bare question mark
    // is cut off again.
    if (request.url.ends_with('?')) request.url.pop_back();
    Log("CloudGETFile {}", request.url);
    CloudLogicManager::AddHeaders(request);
    StartTask(CloudWaitForRequestFile(std::move(request)));
}

void QLRawRequest::SendJson(platform::HttpRequest request) {
    // Replaces both lists whole, so credentials or headers set by a caller would be lost here.
    request.credentials = {{"x-api-key", QLConstants::QL_APP_X_API_KEY_CLOUD()}};
    request.headers = {{"Content-Type", "application/json"}};
    request.timeout = JSON_TIMEOUT_SECONDS;
    StartTask(CloudWaitForRequest(std::move(request)));
}

Task QLRawRequest::CloudWaitForRequest(platform::HttpRequest request) {
    Log("{}", LocalTime());
    // Signing up and signing in are how a token is got, so they pass without one.
    CloudLogicManager& client = *CloudLogicManager::Instance();
    if (!client.isTokenRequestProcessing && !client.isSignInProcessing) {
        co_await client.CheckAccessToken();
        // Asked only once the check has finished. Without a valid token nothing is sent, and the
        // caller still gets its answer, with status "Error".
        if (!CloudLogicManager::HasValidToken()) co_return Deliver(Failure("Not signed in"));
    }

    const WebRequest exchange(std::move(request));
    co_await exchange;
    if (!exchange->Error().empty()) {
        LogError("{} {}", exchange->Error(), exchange->Status());
        co_return Deliver(Failure(exchange->Error()));
    }
    const auto body = ParseBody(exchange->Body());
    if (body) Log("{}", Loggable(exchange->Body()));
    Deliver(body ? Success(*body) : Failure("The answer is not JSON"));
}

Task QLRawRequest::CloudWaitForRequestFile(platform::HttpRequest request) {
    const WebRequest exchange(std::move(request));
    co_await exchange;
    const bool failed = !exchange->Error().empty();
    if (failed) {
        // Tells an answer of the server from a failure below HTTP: status 404 logs true and false,
        // status 0 logs false and true.
        const bool isHttpError = exchange->Status() >= 400;
        LogError("{} {} {} {}", exchange->Error(), isHttpError, !isHttpError, exchange->Status());
    }
    // Failure is one zero byte rather than an empty string, so a fetched file that is empty stays
    // distinct from it.
    const std::string answer = failed ? std::string(FAILED_FILE_LENGTH, '\0') : exchange->Body();
    Log("{}", answer.size());
    _fileCallback.Raise(answer);
    Owner().Destroy();
}

void QLRawRequest::Deliver(const JsonNode& answer) {
    // Raised before the object is destroyed, because the callback belongs to this component.
    _callback.Raise(answer);
    Owner().Destroy();
}

std::optional<JsonNode> QLRawRequest::ParseBody(const std::string& text) {
    try {
        return JsonNode::ParseDocument(text);
    } catch (const JsonError& failure) {
        // The parser's message may quote the body, so it is filtered like the body itself.
        LogError("Exception ========= {}", Loggable(failure.what()));
        return std::nullopt;
    }
}

std::string QLRawRequest::LocalTime() {
    return DateTime::Now().ToString("MM/dd/yyyy hh:mm:ss.fff tt");
}

// Keeps the order of the pairs and escapes both halves: {a, 1} and {b, 2} become "a=1&b=2".
std::string QLRawRequest::Encode(const Pairs& pairs) {
    std::string text;
    for (const auto& [key, value] : pairs) {
        if (!text.empty()) text += '&';
        text += platform::EscapeUrlValue(key) + "=" + platform::EscapeUrlValue(value);
    }
    return text;
}

std::string QLRawRequest::WithQuery(const std::string& url, const std::optional<Pairs>& query) {
    return query ? url + "?" + Encode(*query) : url;
}

}  // namespace quillory::QLNetworkPlugin
