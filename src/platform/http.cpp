#include "platform/http.h"

#include <algorithm>
#include <utility>

#include "platform/http_worker.h"

namespace platform {
namespace {

class PolledTransfer;

/// What the client and its transfers share, so that either may outlive the other.
struct HttpSession {
    HttpWorker worker;
    /// The polling thread's own.
    std::vector<PolledTransfer*> inFlight;
};

/// What the polling thread sees of an exchange: it changes only in a poll, so that it holds still for a
/// frame.
class PolledTransfer : public HttpTransfer {
public:
    PolledTransfer(std::shared_ptr<HttpSession> shared, HttpRequest request)
        : session(std::move(shared)), exchange(session->worker.Send(std::move(request))) {
        session->inFlight.push_back(this);
    }

    ~PolledTransfer() override {
        if (done) return;
        std::erase(session->inFlight, this);
        session->worker.Cancel(*exchange);
    }

    PolledTransfer(const PolledTransfer&) = delete;
    PolledTransfer& operator=(const PolledTransfer&) = delete;

    bool Done() const override { return done; }
    float Progress() const override { return progress; }
    int Status() const override { return status; }
    const std::string& Error() const override { return error; }
    bool DiskFull() const override { return diskFull; }
    const std::string& Body() const override { return body; }

    /// Under the worker's lock. Answers whether the transfer has ended.
    bool Catch() {
        progress = exchange->progress;
        status = exchange->status;
        if (!exchange->ended) return false;
        error = exchange->error;
        diskFull = exchange->diskFull;
        body = std::move(exchange->body);
        if (exchange->file) Commit(*std::exchange(exchange->file, nullptr));
        return done = true;
    }

private:
    /// Only a rename, and so quick enough for a poll.
    void Commit(Replacement& file) {
        try {
            file.Commit(Durability::Cached);
        } catch (const FileError& failure) {
            error = failure.what();
            diskFull = failure.IsDiskFull();
        }
    }

    std::shared_ptr<HttpSession> session;
    std::shared_ptr<HttpExchange> exchange;

    bool done = false;
    bool diskFull = false;
    float progress = 0;
    int status = 0;
    std::string error, body;
};

class CurlHttp : public Http {
public:
    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
        return std::make_unique<PolledTransfer>(session, std::move(request));
    }

    /// Takes only as long as copying what changed, whatever the link's speed.
    void Poll() override {
        if (!AnyInFlight()) return;
        session->worker.Collect(
            [&] { std::erase_if(session->inFlight, [](PolledTransfer* each) { return each->Catch(); }); });
    }

    bool AnyInFlight() const override { return !session->inFlight.empty(); }

private:
    std::shared_ptr<HttpSession> session = std::make_shared<HttpSession>();
};

}  // namespace

std::unique_ptr<Http> Http::Create() {
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) throw std::runtime_error(curl_easy_strerror(setUp));
    return std::make_unique<CurlHttp>();
}

}  // namespace platform
