/// The real host on a free loopback port, in this process, with a calendar that a test can set, a record of
/// what it was asked, and ways to make it misbehave.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/device.h"

namespace support {

struct HostRequest {
    std::string method;
    /// Decoded, without the query: "/api/login", "/files/Packs/Woodland/images.zip".
    std::string path;
    /// As it was sent, with the query.
    std::string target;
    /// By lower-case name.
    std::map<std::string, std::string> headers;
    std::string body;

    /// Empty when it was not sent.
    std::string Header(const std::string& name) const;
};

enum class Fault {
    /// The request is sent on to a port where nothing listens. `Stop` refuses every connection outright.
    Refused,
    /// The connection closes before the first byte of the body.
    Dropped,
    /// Nothing comes until `Mend`, which lets the true answer through.
    Silent,
    /// Status 500.
    ServerError,
    /// The connection closes halfway through the true body.
    CutShort,
    /// Half of the true body comes, and the rest after `Mend`.
    Stalled,
    /// Status 200, with bytes that are no JSON, picture or archive.
    Garbage,
    /// Status 200 and a length larger than any pack may be; zeros come for as long as they are read.
    Oversized,
};

class LocalHost {
public:
    static constexpr int ALWAYS = -1;

    /// Serves the baked content, unless given another folder.
    explicit LocalHost(const std::string& contentFolder = {});
    ~LocalHost();

    /// What a game needs to reach this host.
    platform::Settings Settings() const;
    std::string ApiUrl() const;
    std::string FilesUrl() const;

    /// Sets the host's clock at that moment, in UTC, where it stays. Until then it tells the moment at which
    /// a driven device's clock starts.
    void SetDate(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    void SetTime(std::int64_t unixMilliseconds);
    /// By default tokens last for decades, so that the host's date need not match the device's.
    void SetTokenLifetime(std::int64_t seconds);
    /// Overrides a key of the configuration that it serves.
    void Configure(const std::string& key, const std::string& value);
    /// The text of the catalogue of its present date.
    std::string Catalogue() const;
    /// Serves this text as the catalogue, under a version of its own, until `Mend`.
    void ServeCatalogue(const std::string& text);

    /// The requests so far whose path contains the text, oldest first.
    std::vector<HostRequest> Requests(const std::string& pathPart = {}) const;
    void ForgetRequests();

    /// These spoil the next `times` requests whose path contains the text. The latest rule wins.
    void Break(const std::string& pathPart, Fault fault, int times = ALWAYS);
    void Reply(const std::string& pathPart, const std::string& body, int status = 200, int times = ALWAYS);
    /// Ends every fault and made-up reply. An answer held back is on its way once it returns.
    void Mend();

    /// Goes away, and comes back on the same port knowing only what it had stored.
    void Stop();
    void Start();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace support
