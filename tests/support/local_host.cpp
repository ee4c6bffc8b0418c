/*
 * Runs the game's host behind a listener and spoils chosen answers on their way out. Each request
 * is recorded, matched against the rules and given to the current service, after which a fault may
 * cut, hold or replace the reply; a made-up reply bypasses the service. Tests change options,
 * rules and records from their own thread while the listener's threads answer, so one mutex guards
 * what they share. Held answers wait on `mended` for a mend or a stop, and `Mend` in turn waits on
 * `letGo` until none is held.
 */
#include "support/local_host.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <utility>

#include "host/catalogue.h"
#include "host/listener.h"
#include "host/service.h"
#include "platform/bitmap.h"
#include "platform/headless/headless_device.h"
#include "platform/held_answers.h"
#include "platform/unicode.h"
#include "support/temp_folder.h"

namespace support {
namespace {

constexpr std::int64_t DECADES = 50LL * 365 * 24 * 60 * 60;
constexpr const char* CLOSED_PORT = "http://127.0.0.1:1/";
constexpr const char* BYTES = "application/octet-stream";
constexpr const char* GARBAGE = "\xFE\xED]}\" <html>not what was asked for</html> \x01\x02";

/// A fault, or else a made-up reply.
struct Rule {
    std::string pathPart;
    // Requests still to be spoiled; at 0 the rule is spent but stays in the list.
    int times = LocalHost::ALWAYS;
    std::optional<Fault> fault;
    int status = 200;
    std::string body;
};

HostRequest Record(const httplib::Request& request) {
    HostRequest record{request.method, request.path, request.target, {}, request.body};
    // Lower-case names let `HostRequest::Header` find a header however either side spelled it.
    for (const auto& [name, value] : request.headers) record.headers[platform::ToLower(name)] = value;
    return record;
}

/// Promises the whole body but sends `sent` bytes of it. The rest follows only if `goesOn(sent)` then says
/// so.
void Interrupt(httplib::Response& response, std::size_t sent, std::function<bool(std::size_t)> goesOn) {
    // The body moves out of the response, because httplib would send a body that is still there
    // instead of asking the provider.
    const auto body = std::exchange(response.body, {});
    response.set_content_provider(body.size(), BYTES, [=](std::size_t, std::size_t, httplib::DataSink& sink) {
        sink.write(body.data(), sent);
        // Returning false makes httplib close the connection short of the length it has announced.
        // A body of 5 bytes cut at 2 leaves the client waiting for 3 that never come.
        return goesOn(sent) && sink.write(body.data() + sent, body.size() - sent);
    });
}

bool Never(std::size_t) {
    return false;
}

}  // namespace

struct LocalHost::State {
    void Handle(const httplib::Request& request, httplib::Response& response);
    void Misbehave(Fault fault, const httplib::Request& request, httplib::Response& response,
                   int mendsBefore);
    std::optional<Rule> TakeRule(const std::string& path);
    /// Holds the answer on that connection, after `sent` bytes of its body, and says so to the game.
    void WaitForMend(int mendsBefore, const httplib::Request& request, std::size_t sent);

    /// A service never changes, so new options make a new one.
    void Change(const std::function<void(host::ServiceOptions&)>& change) {
        // A request being answered keeps the service it started with, through its own shared
        // pointer; later ones get the new service.
        const std::lock_guard lock(mutex);
        change(options);
        service = std::make_shared<host::Service>(options);
    }

    void Add(Rule rule) {
        const std::lock_guard lock(mutex);
        // Newest first, so that `TakeRule` meets the latest rule before older ones.
        rules.insert(rules.begin(), std::move(rule));
    }

    TempFolder stateFolder;
    int port = host::Listener::ANY_PORT;
    std::unique_ptr<host::Listener> listener;

    /// Guards everything below, which the listener's threads share.
    std::mutex mutex;
    std::condition_variable mended, letGo;
    host::ServiceOptions options;
    std::shared_ptr<host::Service> service;
    std::vector<HostRequest> requests;
    std::vector<Rule> rules;
    int mends = 0;
    /// Answers held until the next mend.
    int holding = 0;
    bool stopping = false;
    // Atomic because `Handle` gives up the mutex before the service answers.
    std::atomic<int> players = 0;
};

// Takes all it needs from the shared state under one lock, then answers without it, so that a slow
// or held answer does not block other requests or the test.
void LocalHost::State::Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    requests.push_back(Record(request));
    const auto rule = TakeRule(request.path);
    const auto current = service;
    // Read under the same lock as the rule. If this is 3 and `Mend` makes it 4 before the answer
    // comes to be held, `WaitForMend` sees the difference and returns at once instead of waiting
    // for another mend.
    const int mendsBefore = mends;
    lock.unlock();

    if (rule && !rule->fault) {
        response.status = rule->status;
        return response.set_content(rule->body, BYTES);
    }
    // There is no service yet if a request arrives between the listener's first start and the
    // `Change` that ends `Start`. With a fault the service still answers first, so the request has
    // its effect on the host even though the game never sees a proper reply.
    if (current) current->Answer(request, response);
    if (rule) Misbehave(*rule->fault, request, response, mendsBefore);
}

void LocalHost::State::Misbehave(Fault fault, const httplib::Request& request, httplib::Response& response,
                                 int mendsBefore) {
    const auto half = response.body.size() / 2;
    switch (fault) {
        // Status 307 makes the client repeat the same method and body at the closed port.
        case Fault::Refused: return response.set_redirect(CLOSED_PORT, 307);
        case Fault::Dropped: return Interrupt(response, 0, Never);
        // The response already holds the true answer, which goes out once this returns.
        case Fault::Silent: return WaitForMend(mendsBefore, request, 0);
        case Fault::CutShort: return Interrupt(response, half, Never);
        case Fault::Stalled:
            // The request outlives its answer's body.
            return Interrupt(response, half, [this, mendsBefore, &request](std::size_t sent) {
                WaitForMend(mendsBefore, request, sent);
                return true;
            });
        case Fault::ServerError: response.status = 500; return response.set_content("Out of order", BYTES);
        case Fault::Garbage: response.status = 200; return response.set_content(GARBAGE, BYTES);
        case Fault::Oversized:
            response.status = 200;
            // Lets the provider be used in place of the true body.
            response.body.clear();
            return response.set_content_provider(
                platform::MAX_PACK_BYTES + 1, BYTES,
                [](std::size_t, std::size_t length, httplib::DataSink& sink) {
                    // At most 64 KiB a call; httplib calls again until the announced length is
                    // reached or the client goes away.
                    const std::string zeros(std::min<std::size_t>(length, 64 << 10), '\0');
                    return sink.write(zeros.data(), zeros.size());
                });
    }
}

// Expects the caller to hold the mutex. The rule is returned as a copy, since the list may change
// once the lock is released.
std::optional<Rule> LocalHost::State::TakeRule(const std::string& path) {
    for (auto& rule : rules) {
        // A spent rule is passed over, so an older one for the same path takes effect again. An
        // empty `pathPart` matches every path.
        if (rule.times == 0 || path.find(rule.pathPart) == std::string::npos) continue;
        // With `times` at 2, two requests bring it to 0 and the third passes it by. `ALWAYS` is
        // never counted down.
        if (rule.times != ALWAYS) --rule.times;
        return rule;
    }
    return std::nullopt;
}

/// The hold is said and unsaid under the lock, so that none is left once `Mend` returns, and none is said
/// after it.
void LocalHost::State::WaitForMend(int mendsBefore, const httplib::Request& request, std::size_t sent) {
    std::unique_lock lock(mutex);
    // Compares counts instead of using a flag, so that a mend ends the holds before it and leaves
    // later ones waiting.
    const auto isOver = [&] { return stopping || mends != mendsBefore; };
    if (isOver()) return;
    {
        const platform::HeldAnswer held(request.local_port, request.remote_port, sent);
        ++holding;
        mended.wait(lock, isOver);
        --holding;
    }
    letGo.notify_all();
}

std::string HostRequest::Header(const std::string& name) const {
    const auto found = headers.find(platform::ToLower(name));
    return found == headers.end() ? "" : found->second;
}

LocalHost::LocalHost(const std::string& contentFolder) : state(std::make_unique<State>()) {
    auto& options = state->options;
    options.contentFolder = contentFolder.empty() ? platform::ContentFolder() + "/host" : contentFolder;
    options.stateFolder = state->stateFolder.Path();
    options.tokenSeconds = DECADES;
    options.clock = [] { return platform::HeadlessDevice::FIRST_MOMENT; };
    // Named in turn, so that a game is told the same names whenever it runs.
    options.newPlayerId = [&players = state->players] { return "player" + std::to_string(++players); };
    Start();
}

LocalHost::~LocalHost() {
    Stop();
}

// Does nothing while the host is running. Options, rules and recorded requests live in the state,
// so they outlast a stop.
void LocalHost::Start() {
    if (state->listener) return;
    state->stopping = false;
    state->listener = std::make_unique<host::Listener>(
        state->port, std::bind_front(&State::Handle, state.get()), host::Listener::Threads::OneEach);
    // Any free port serves the first time; keeping the number brings later starts back to the same
    // address.
    state->port = state->listener->Port();
    // Has to follow the port, which the addresses in `Settings` contain.
    state->Change([&](auto& options) { options.deployment = host::Deployment::From(Settings()); });
}

void LocalHost::Stop() {
    {
        const std::lock_guard lock(state->mutex);
        // Set under the lock, so that no thread can check it, find it false and then fall asleep
        // after the notification.
        state->stopping = true;
    }
    state->mended.notify_all();
    // Held answers run on the listener's threads, so they are woken before it is destroyed.
    state->listener.reset();
}

platform::Settings LocalHost::Settings() const {
    return {{"QL_DEV_CLOUD", ApiUrl()},
            {"QL_DEV_FILES_CLOUD", FilesUrl()},
            {"QL_APP_X_API_KEY_CLOUD", std::string(40, 'k')},
            {"APPLICATION_ID", "TestApp001"}};
}

std::string LocalHost::ApiUrl() const {
    return "http://127.0.0.1:" + std::to_string(state->port) + "/api/";
}

std::string LocalHost::FilesUrl() const {
    return "http://127.0.0.1:" + std::to_string(state->port) + "/files/";
}

void LocalHost::SetDate(int year, int month, int day, int hour, int minute, int second) {
    using namespace std::chrono;
    const sys_days date{std::chrono::year{year} / month / day};
    // The second of January 1970 at the default hour gives 86,400,000 + 43,200,000 = 129,600,000.
    SetTime(milliseconds{date.time_since_epoch() + hours{hour} + minutes{minute} + seconds{second}}.count());
}

void LocalHost::SetTime(std::int64_t unixMilliseconds) {
    state->Change([&](auto& options) { options.clock = [unixMilliseconds] { return unixMilliseconds; }; });
}

void LocalHost::SetTokenLifetime(std::int64_t seconds) {
    state->Change([&](auto& options) { options.tokenSeconds = seconds; });
}

void LocalHost::Configure(const std::string& key, const std::string& value) {
    state->Change([&](auto& options) { options.configuration[key] = value; });
}

std::string LocalHost::Catalogue() const {
    return state->service->Catalogue();
}

void LocalHost::ServeCatalogue(const std::string& text) {
    // The configuration announces a version worked out from the text, and the reply below hands
    // out the matching file for any path with `/Metadata/` in it.
    Configure("metaDataVersionAndroid", host::CatalogueVersion(text));
    Reply("/Metadata/", host::CatalogueFile(text));
}

std::vector<HostRequest> LocalHost::Requests(const std::string& pathPart) const {
    const std::lock_guard lock(state->mutex);
    // Filters a copy, so the record stays whole and the result does not change as more requests
    // come in.
    auto found = state->requests;
    std::erase_if(found,
                  [&](const auto& request) { return request.path.find(pathPart) == std::string::npos; });
    return found;
}

void LocalHost::ForgetRequests() {
    const std::lock_guard lock(state->mutex);
    state->requests.clear();
}

void LocalHost::Break(const std::string& pathPart, Fault fault, int times) {
    state->Add({.pathPart = pathPart, .times = times, .fault = fault});
}

void LocalHost::Reply(const std::string& pathPart, const std::string& body, int status, int times) {
    state->Add({.pathPart = pathPart, .times = times, .status = status, .body = body});
}

void LocalHost::Mend() {
    std::unique_lock lock(state->mutex);
    state->rules.clear();
    ++state->mends;
    state->mended.notify_all();
    // Waiting releases the mutex, which the held threads need in order to wake and count
    // themselves out. With nothing held it returns at once.
    state->letGo.wait(lock, [&] { return state->holding == 0; });
}

}  // namespace support
