/// One exchange with a server, on an object of its own below its caller's. Whatever the network does, it
/// delivers exactly one answer, and then its object goes.
#pragma once

#include <optional>
#include <string>

#include "core/model/json.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "platform/http.h"

namespace quillory::QLNetworkPlugin {

/// How the older fetch ends.
class IQLRawRequestDelegate {
public:
    virtual ~IQLRawRequestDelegate() = default;

    virtual void OnRequestResponseWithSuccess(const platform::HttpTransfer& request) = 0;
    virtual void OnRequestFailedWithErrorCode(const platform::HttpTransfer& request) = 0;
    virtual void OnRequestTimeOut() = 0;
};

class QLRawRequest : public Component, public IQLRawRequestDelegate {
public:
    /// Sent in this order.
    using Pairs = platform::HttpFields;

    /// A file that could not be fetched is answered with this many bytes.
    static constexpr std::size_t FAILED_FILE_LENGTH = 1;

    /// The handler takes a node, or for CloudGETFile the bytes.
    template <class T>
    void SetCallBack(T& receiver, void (T::*handler)(const JsonNode&)) {
        _callback.Subscribe(receiver, handler);
    }
    template <class T>
    void SetCallBack(T& receiver, void (T::*handler)(const std::string&)) {
        _fileCallback.Subscribe(receiver, handler);
    }

    // Our own API. The answer is {"status": "OK", "result": the body} or {"status": "Error", "message": why}.
    void CloudPOST(std::string url, std::string body);
    void CloudGET(const std::string& url, const std::optional<Pairs>& query = {});
    /// The caller checks the token first.
    void CloudGETFile(const std::string& url, const std::optional<Pairs>& query = {});

    // The older fetch. The answer is the body itself, or {"result": {"status": 4000}}.
    void GETCloud(const std::string& url, const std::optional<Pairs>& query = {});
    void ExecuteGetRequestCloud(const std::string& url, const std::optional<Pairs>& query = {});
    void POST(std::string url, std::string bytes);
    void POST(std::string url, const Pairs& fields);
    void ExecutePostRequest(std::string url, std::optional<std::string> bytes = {});
    void GET(std::string url);
    void GET(const std::string& url, const std::string& where);
    void ExecuteGetRequest(const std::string& url, const std::optional<std::string>& where = {});

    static std::optional<std::string> Base64StrToByteArray(const std::string& text);
    /// The legacy backend's classes, from the settings.
    static std::string BASE_URL();

protected:
    void Deliver(const JsonNode& answer);

    /// None unless the text is a JSON object or array.
    static std::optional<JsonNode> ParseBody(const std::string& text);
    static std::string LocalTime();

private:
    static std::string Encode(const Pairs& pairs);
    static std::string WithQuery(const std::string& url, const std::optional<Pairs>& query);

    void SendJson(platform::HttpRequest request);
    Task CloudWaitForRequest(platform::HttpRequest request);
    Task CloudWaitForRequestFile(platform::HttpRequest request);
    Task WaitForRequest(platform::HttpRequest request);

    // Each holds the receiver together with its handler.
    Event<const JsonNode&> _callback;
    Event<const std::string&> _fileCallback;
};

/// A server's text as it may be logged: one that speaks of a token, or holds our key, is withheld.
std::string Loggable(const std::string& text);

}  // namespace quillory::QLNetworkPlugin
