/// HTTP that never blocks: transfers run on a thread of their own, and what they did reaches the caller
/// when it polls the client.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Only http and https are fetched, redirects included.
    std::string url;
    /// A line break in a name or a value fails the transfer.
    HttpFields headers;
    /// Headers that hold a secret. They never follow a redirect to another origin, and a transfer that
    /// would send them over plain http to anything but loopback fails.
    HttpFields credentials;
    /// Makes the request a POST.
    std::optional<std::string> body;
    /// Limits in seconds on the whole transfer, and on a stretch in which nothing arrives; 0 is none.
    float timeout = 0;
    float stallTimeout = 0;
    /// A full path that receives the body, in place of memory. It exists only after a success.
    std::string saveAs;
    /// With `saveAs`: the most that the body may be, and the room that it must leave free on the disk. An
    /// answer that declares its length is judged whole before any of it is written; one that does not, as
    /// it comes.
    std::uint64_t maxBytes = UINT64_MAX;
    std::uint64_t spareBytes = 0;
};

/// One exchange. Destroying it cancels it.
class HttpTransfer {
public:
    virtual ~HttpTransfer() = default;

    virtual bool Done() const = 0;
    /// From 0 to 1.
    virtual float Progress() const = 0;
    /// 0 when no answer came.
    virtual int Status() const = 0;
    /// Empty after a success; a status of 400 or more is an error.
    virtual const std::string& Error() const = 0;
    /// The error is that `saveAs` could not be written for lack of space.
    virtual bool DiskFull() const = 0;
    /// The error is that the body would be larger than `maxBytes`.
    virtual bool TooLarge() const = 0;
    virtual const std::string& Body() const = 0;
};

class Http {
public:
    static std::unique_ptr<Http> Create();
    virtual ~Http() = default;

    /// Never throws: a request that cannot be sent ends with an error at the next poll.
    virtual std::unique_ptr<HttpTransfer> Send(HttpRequest request) = 0;
    virtual void Poll() = 0;
    virtual bool AnyInFlight() const = 0;
};

/// Percent-encodes everything but letters, digits and "-._~"; the path form also keeps "/".
std::string EscapeUrlValue(std::string_view text);
std::string EscapeUrlPath(std::string_view path);

/// Whether two addresses have the same scheme, host and port.
bool SameOrigin(const std::string& first, const std::string& second);

}  // namespace platform
