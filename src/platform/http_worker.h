/// The thread that runs every transfer of a client: libcurl's work and the writing of bodies to disk happen
/// there, and the polling thread only collects what has changed. For use inside this layer only.
#pragma once

#include <curl/curl.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/http.h"
#include "platform/replacement.h"

namespace platform {

class CurlTransfer;

/// What the worker reports of one exchange. Read and written only under the worker's lock.
struct HttpExchange {
    HttpRequest request;
    std::chrono::steady_clock::time_point sent = std::chrono::steady_clock::now();

    float progress = 0;
    int status = 0;
    /// As CurlTransfer has them.
    std::size_t received = 0, expected = 0, bodyBytes = 0;
    int serverPort = 0, clientPort = 0;
    /// Then the fields below are final.
    bool ended = false;
    bool diskFull = false, tooLarge = false;
    std::string error, body;
    /// The body saved whole but not yet in place: the one who collects it commits it.
    std::unique_ptr<Replacement> file;

    bool cancelled = false;
    /// The worker has let go of a cancelled exchange, and removed what it had written.
    bool released = false;
};

class HttpWorker {
public:
    HttpWorker();
    /// Waits for the thread, which ends once nothing is in flight.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    /// The exchange begins once the worker runs: it is started by the next `Collect`.
    std::shared_ptr<HttpExchange> Send(HttpRequest request);

    /// Runs `read` under the lock, so that it sees a consistent report of every exchange, then makes sure
    /// that a thread is at work on the waiting ones. The thread that collects is the one that starts it.
    template <class Read>
    void Collect(Read read) {
        const std::lock_guard lock(mutex);
        read();
        if (!waiting.empty() && !running) Begin();
    }

    /// Returns once nothing of the exchange is left: no connection, and no file of its body.
    void Cancel(HttpExchange& exchange);

private:
    struct Active {
        std::shared_ptr<HttpExchange> exchange;
        std::unique_ptr<CurlTransfer> transfer;
    };

    void Begin();
    void Work();
    /// Tells the exchanges what their transfers did, and lets go of the ended and the cancelled. Answers
    /// whether the worker is done; then it has stopped running.
    bool Report();
    void Advance();

    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
    std::mutex mutex;
    std::condition_variable letGo;
    std::vector<std::shared_ptr<HttpExchange>> waiting;
    bool running = false;
    std::thread thread;

    /// The worker's own.
    std::vector<Active> active;
};

}  // namespace platform
