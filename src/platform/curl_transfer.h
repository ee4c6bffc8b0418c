/// One HTTP exchange on libcurl, with the rules on where a request and its secrets may go.
/// For use inside this layer only: it lives on the transfer worker's thread, which alone touches it.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <memory>
#include <optional>

#include "platform/http.h"
#include "platform/replacement.h"
#include "platform/url.h"

namespace platform {

inline constexpr const char* TIMED_OUT_ERROR = "The request timed out";

class CurlTransfer {
public:
    using Time = std::chrono::steady_clock;

    /// Starts at once on `multi`, which must outlive it. `started` is when the caller sent the request.
    CurlTransfer(CURLM* multi, HttpRequest request, Time::time_point started);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    bool Done() const { return done; }
    float Progress() const { return progress; }
    int Status() const { return status; }
    const std::string& Error() const { return error; }
    bool DiskFull() const { return diskFull; }
    bool TooLarge() const { return tooLarge; }
    std::string& Body() { return body; }
    /// Of a successful answer's body so far, and as many as its headers promise, 0 when they do not say.
    std::size_t Received() const { return received; }
    std::size_t Expected() const { return expected; }
    /// Of the present answer's body so far, whatever its status: what a server that holds the answer back
    /// counts as sent.
    std::size_t BodyBytes() const { return bodyBytes; }
    /// Of the connection, once made, as the server sees them: its own port, and the client's.
    int ServerPort() const { return serverPort; }
    int ClientPort() const { return clientPort; }
    /// After a success with `saveAs`, the whole body, which takes the place of the file once committed.
    /// Dropped uncommitted, it leaves the file as it was.
    std::unique_ptr<Replacement> TakeFile() { return std::move(file); }

    /// The library has finished with the current address: follows a redirect, or ends the transfer.
    void OnFetched(CURLcode result);
    /// Ends the transfer when it could not be sent or has run out of time.
    void EndIfHopeless();
    /// Notes the ports of the connection, which the library knows once it has made it.
    void NotePorts();

private:
    void Fetch(const std::string& address);
    void Configure();
    void AddHeaders(const HttpFields& fields);
    void Follow(const std::string& location);
    void Store(std::string_view bytes);
    void RequireRoomFor(std::size_t bytes);
    void Conclude(CURLcode result);
    void End();
    void ReleaseHandle();
    /// Runs `step`, keeping what it throws as the transfer's error.
    template <class Step>
    bool Try(Step step);

    static std::size_t OnHeader(char* bytes, std::size_t, std::size_t count, void* self);
    static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

    CURLM* multi;
    HttpRequest request;
    Time::time_point started;
    Time::time_point lastHeard = started;
    int redirects = 0;

    std::optional<Url> url;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    std::unique_ptr<Replacement> file;
    std::size_t received = 0, expected = 0, bodyBytes = 0;
    int serverPort = 0, clientPort = 0;

    bool done = false;
    bool diskFull = false, tooLarge = false;
    float progress = 0;
    int status = 0;
    std::string error, body;
};

}  // namespace platform
