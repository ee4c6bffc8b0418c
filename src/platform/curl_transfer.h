/// One HTTP exchange on libcurl, with the rules on where a request and its secrets may go.
/// For use inside this layer only.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <vector>

#include "platform/http.h"
#include "platform/replacement.h"
#include "platform/url.h"

namespace platform {

class CurlTransfer;

/// What the client and its transfers share, so that either may outlive the other.
struct CurlSession {
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::vector<CurlTransfer*> inFlight;
};

class CurlTransfer : public HttpTransfer {
public:
    CurlTransfer(std::shared_ptr<CurlSession> session, HttpRequest request);
    ~CurlTransfer() override;

    bool Done() const override { return done; }
    float Progress() const override { return progress; }
    int Status() const override { return status; }
    const std::string& Error() const override { return error; }
    bool DiskFull() const override { return diskFull; }
    const std::string& Body() const override { return body; }

    /// The library has finished with the current address: follows a redirect, or ends the transfer.
    void OnFetched(CURLcode result);
    /// Ends the transfer when it could not be sent or has run out of time.
    void EndIfHopeless();

private:
    using Time = std::chrono::steady_clock;

    void Fetch(const std::string& address);
    void Configure();
    void AddHeaders(const HttpFields& fields);
    void Follow(const std::string& location);
    void Store(std::string_view bytes);
    void Conclude(CURLcode result);
    void End();
    void ReleaseHandle();
    /// Runs `step`, keeping what it throws as the transfer's error.
    template <class Step>
    bool Try(Step step);

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

    std::shared_ptr<CurlSession> session;
    HttpRequest request;
    Time::time_point started = Time::now();
    Time::time_point lastHeard = started;
    int redirects = 0;

    std::optional<Url> url;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    std::optional<Replacement> file;
    std::size_t received = 0;

    bool done = false;
    bool diskFull = false;
    float progress = 0;
    int status = 0;
    std::string error, body;
};

}  // namespace platform
