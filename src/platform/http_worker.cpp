/*
 * Runs a client's transfers on one thread that starts on demand and ends when idle. `Send` queues
 * an exchange, the next `Collect` starts the thread if none runs, and `Work` then loops: report
 * and take the queue under the lock, drive libcurl without it, sleep. `waiting`, `running` and the
 * reported results are shared under the mutex, while `active` belongs to the worker.
 */
#include "platform/http_worker.h"

#include <algorithm>

#include "platform/curl_transfer.h"
#include "platform/log.h"

namespace platform {
namespace {

/// How long the worker sleeps at most while nothing arrives, so that time limits are kept to this.
constexpr int WAKE_MILLISECONDS = 10;

}  // namespace

HttpWorker::HttpWorker() {
    if (!multi) throw std::bad_alloc();
}

HttpWorker::~HttpWorker() {
    curl_multi_wakeup(multi.get());
    if (thread.joinable()) thread.join();
}

std::shared_ptr<HttpExchange> HttpWorker::Send(HttpRequest request) {
    auto exchange = std::make_shared<HttpExchange>();
    exchange->request = std::move(request);
    const std::lock_guard lock(mutex);
    waiting.push_back(exchange);
    if (running) curl_multi_wakeup(multi.get());
    return exchange;
}

void HttpWorker::Cancel(HttpExchange& exchange) {
    std::unique_lock lock(mutex);
    if (exchange.ended) return;
    // One still queued has no transfer yet, so taking it off the queue is enough and there is
    // nothing to wait for.
    const auto queued = std::ranges::find(waiting, &exchange, &std::shared_ptr<HttpExchange>::get);
    if (queued != waiting.end()) {
        waiting.erase(queued);
        return;
    }
    exchange.cancelled = true;
    curl_multi_wakeup(multi.get());
    // Waiting lets go of the mutex, which the worker needs to enter `Report`, where `released` is
    // set.
    letGo.wait(lock, [&] { return exchange.released || exchange.ended; });
}

/// Called under the lock. A thread that has stopped running has nothing left to do but return.
void HttpWorker::Begin() {
    // Assigning over a joinable thread would end the program, so the finished one is joined first.
    // It no longer needs the lock held here: it cleared `running` under that lock as its last
    // work.
    if (thread.joinable()) thread.join();
    running = true;
    thread = std::thread([this] { Work(); });
}

void HttpWorker::Work() {
    for (;;) {
        std::vector<std::shared_ptr<HttpExchange>> arrived;
        {
            const std::lock_guard lock(mutex);
            // Checked and swapped under one lock, so no request is lost as the thread ends: one
            // queued before this keeps it running, and one queued after finds `running` false and
            // waits for `Collect` to start a new thread.
            if (Report()) return;
            arrived.swap(waiting);
        }
        for (auto& exchange : arrived) {
            auto transfer =
                std::make_unique<CurlTransfer>(multi.get(), std::move(exchange->request), exchange->sent);
            active.push_back({std::move(exchange), std::move(transfer)});
        }
        Advance();
        // With every transfer done there is no sleep, so the next `Report` hands over the results
        // at once.
        if (std::ranges::any_of(active, [](const Active& each) { return !each.transfer->Done(); }))
            curl_multi_poll(multi.get(), nullptr, 0, WAKE_MILLISECONDS, nullptr);
    }
}

bool HttpWorker::Report() {
    bool anyLetGo = false;
    std::erase_if(active, [&](Active& each) {
        HttpExchange& exchange = *each.exchange;
        CurlTransfer& transfer = *each.transfer;
        if (exchange.cancelled) {
            // Destroyed before `released` is set, because `Cancel` promises that the connection
            // and the file are gone when it returns.
            each.transfer.reset();
            anyLetGo = exchange.released = true;
            return true;
        }
        exchange.progress = transfer.Progress();
        exchange.status = transfer.Status();
        exchange.received = transfer.Received();
        exchange.expected = transfer.Expected();
        exchange.bodyBytes = transfer.BodyBytes();
        exchange.serverPort = transfer.ServerPort();
        exchange.clientPort = transfer.ClientPort();
        if (!transfer.Done()) return false;
        exchange.error = transfer.Error();
        exchange.diskFull = transfer.DiskFull();
        exchange.tooLarge = transfer.TooLarge();
        exchange.body = std::move(transfer.Body());
        exchange.file = transfer.TakeFile();
        return exchange.ended = true;
    });
    if (anyLetGo) letGo.notify_all();
    running = !active.empty() || !waiting.empty();
    return !running;
}

void HttpWorker::Advance() {
    int ignored = 0;
    curl_multi_perform(multi.get(), &ignored);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &ignored)) {
        void* transfer = nullptr;
        // The handle's private pointer leads from libcurl's message back to the transfer that owns
        // it.
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        static_cast<CurlTransfer*>(transfer)->OnFetched(message->data.result);
    }
    for (const Active& each : active) {
        each.transfer->NotePorts();
        each.transfer->EndIfHopeless();
    }
}

}  // namespace platform
