#include "platform/http.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/curl_transfer.h"
#include "platform/held_answers.h"
#include "platform/http_worker.h"
#include "platform/pacing.h"

namespace platform {
namespace {

/// A driven game's transfers arrive at this pace, a good home line's, so that a bar still moves.
constexpr double PACED_BYTES_PER_SECOND = 8 << 20;

class PolledTransfer;

/// How a transfer looks to a driven game. Its body comes at a steady pace of game time, and its time limits
/// are kept in game time; the worker only has to keep ahead. An answer that a server holds back on purpose
/// gets no further, and is not waited for.
struct TransferPace {
    explicit TransferPace(const HttpRequest& request, double now)
        : url(request.url),
          timeout(request.timeout),
          stallTimeout(request.stallTimeout),
          sentAt(now),
          lastGrowth(now) {}

    std::size_t Allowance(double now) const {
        return static_cast<std::size_t>((now - sentAt) * PACED_BYTES_PER_SECOND);
    }
    bool IsOverdue(double now) const {
        const auto exceeds = [](double seconds, float limit) { return limit > 0 && seconds > limit; };
        return exceeds(now - sentAt, timeout) || exceeds(now - lastGrowth, stallTimeout);
    }

    const std::string url;
    const float timeout, stallTimeout;
    const double sentAt;
    double lastGrowth;
    std::size_t shown = 0;
};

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
    /// One that is paced goes to the worker at the next poll, and so after whatever the caller does before
    /// the next frame.
    PolledTransfer(std::shared_ptr<HttpSession> shared, HttpRequest request)
        : session(std::move(shared)), pace(PaceOf(request)) {
        if (pace) {
            unsent = std::move(request);
        } else {
            exchange = session->worker.Send(std::move(request));
        }
        session->inFlight.push_back(this);
    }

    ~PolledTransfer() override {
        if (done) return;
        std::erase(session->inFlight, this);
        if (exchange) session->worker.Cancel(*exchange);
    }

    PolledTransfer(const PolledTransfer&) = delete;
    PolledTransfer& operator=(const PolledTransfer&) = delete;

    bool Done() const override { return done; }
    float Progress() const override { return progress; }
    int Status() const override { return status; }
    const std::string& Error() const override { return error; }
    bool DiskFull() const override { return diskFull; }
    bool TooLarge() const override { return tooLarge; }
    const std::string& Body() const override { return body; }

    /// Under the worker's lock. Whether the worker has got as far as the game may see at `now`, the game's
    /// time. One sent before pacing began is not paced.
    bool Settled(double now) const {
        if (!pace || now <= pace->sentAt) return true;
        return exchange->ended || exchange->received >= pace->Allowance(now) || IsHeldWhole();
    }

    /// Under the worker's lock, once settled. Answers whether the transfer has ended. One that ran out of
    /// time is left in `givenUp`, to be cancelled once the lock is let go.
    bool Catch(double now, std::vector<std::shared_ptr<HttpExchange>>& givenUp) {
        if (!pace) return Catch();
        if (now <= pace->sentAt) return false;
        const std::size_t allowance = pace->Allowance(now);
        if (exchange->ended && exchange->received < allowance) return Catch();
        ShowUpTo(std::min(allowance, exchange->received), now);
        if (!pace->IsOverdue(now)) return false;
        error = TIMED_OUT_ERROR;
        givenUp.push_back(exchange);
        return done = true;
    }

    /// Under the worker's lock. Answers whether the transfer has ended.
    bool Catch() {
        progress = exchange->progress;
        status = exchange->status;
        if (!exchange->ended) return false;
        error = exchange->error;
        diskFull = exchange->diskFull;
        tooLarge = exchange->tooLarge;
        body = std::move(exchange->body);
        if (exchange->file) Commit(*std::exchange(exchange->file, nullptr));
        return done = true;
    }

    /// Of one that is paced.
    const std::string& Url() const { return pace->url; }
    bool IsUnsent() const { return unsent.has_value(); }
    void SendNow() { exchange = session->worker.Send(*std::exchange(unsent, std::nullopt)); }
    /// Under the worker's lock, once sent. Whether the server has taken the request in: it has begun to
    /// answer, or says that it holds the answer back, or the transfer has ended.
    bool IsAnswered() const { return exchange->ended || exchange->status > 0 || IsHeldWhole(); }

private:
    /// Under the worker's lock. The server holds the answer back, and what it sent before, of an error's body
    /// as of a success's, is all here.
    bool IsHeldWhole() const {
        return HeldAnswer::HasAll(exchange->serverPort, exchange->clientPort, exchange->bodyBytes);
    }

    static std::optional<TransferPace> PaceOf(HttpRequest& request) {
        const Pacing* pacing = Pacing::Current();
        if (!pacing) return std::nullopt;
        std::optional<TransferPace> pace(std::in_place, request, pacing->Now());
        // The worker keeps no time of its own: game time judges.
        request.timeout = request.stallTimeout = 0;
        return pace;
    }

    void ShowUpTo(std::size_t bytes, double now) {
        if (bytes > pace->shown) {
            pace->shown = bytes;
            pace->lastGrowth = now;
        }
        const std::size_t expected = exchange->expected;
        progress =
            expected > 0 ? std::min(1.0F, static_cast<float>(bytes) / static_cast<float>(expected)) : 0;
        status = bytes > 0 ? exchange->status : 0;
    }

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
    std::optional<TransferPace> pace;
    std::optional<HttpRequest> unsent;
    std::shared_ptr<HttpExchange> exchange;

    bool done = false;
    bool diskFull = false, tooLarge = false;
    float progress = 0;
    int status = 0;
    std::string error, body;
};

class CurlHttp : public Http {
public:
    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
        return std::make_unique<PolledTransfer>(session, std::move(request));
    }

    /// Takes only as long as copying what changed, whatever the link's speed; paced, as long as the worker
    /// takes to get as far as game time allows.
    void Poll() override {
        if (!AnyInFlight()) return;
        SendInTurn();
        const Pacing* pacing = Pacing::Current();
        if (!pacing) {
            return session->worker.Collect([&] {
                std::erase_if(session->inFlight, [](PolledTransfer* each) { return each->Catch(); });
            });
        }
        std::vector<std::shared_ptr<HttpExchange>> givenUp;
        std::string behind;
        const auto caught = [&] {
            bool all = false;
            session->worker.Collect([&] { all = CatchAllOnceSettled(pacing->Now(), givenUp, behind); });
            return all;
        };
        AwaitResult(caught, [&] { return fmt::format("The transfer of {}", behind); });
        for (const auto& exchange : givenUp) session->worker.Cancel(*exchange);
    }

    bool AnyInFlight() const override { return !session->inFlight.empty(); }

private:
    /// Sends those that wait, in the order that the game sent them, each once the server has taken in the one
    /// before: so a server that answers several at once still sees them in that order.
    void SendInTurn() {
        for (PolledTransfer* each : session->inFlight) {
            if (!each->IsUnsent()) continue;
            each->SendNow();
            const auto answered = [&] {
                bool seen = false;
                session->worker.Collect([&] { seen = each->IsAnswered(); });
                return seen;
            };
            AwaitResult(answered, [&] { return fmt::format("The answer to {}", each->Url()); });
        }
    }

    /// Under the worker's lock. Catches the transfers once every one has got as far as the game may see at
    /// `now`; until then names in `behind` one that has not.
    bool CatchAllOnceSettled(double now, std::vector<std::shared_ptr<HttpExchange>>& givenUp,
                             std::string& behind) {
        const auto lagging = std::ranges::find_if(
            session->inFlight, [&](const PolledTransfer* each) { return !each->Settled(now); });
        if (lagging != session->inFlight.end()) {
            behind = (*lagging)->Url();
            return false;
        }
        std::erase_if(session->inFlight, [&](PolledTransfer* each) { return each->Catch(now, givenUp); });
        return true;
    }

    std::shared_ptr<HttpSession> session = std::make_shared<HttpSession>();
};

}  // namespace

std::unique_ptr<Http> Http::Create() {
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) throw std::runtime_error(curl_easy_strerror(setUp));
    return std::make_unique<CurlHttp>();
}

}  // namespace platform
