#include "platform/http.h"

#include "platform/curl_transfer.h"

namespace platform {
namespace {

/// What one poll may take of a frame. A fast connection would otherwise keep it busy to the end of a pack.
constexpr std::chrono::milliseconds POLL_BUDGET{2};

class CurlHttp : public Http {
public:
    std::unique_ptr<HttpTransfer> Send(HttpRequest request) override {
        return std::make_unique<CurlTransfer>(session, std::move(request));
    }

    void Poll() override {
        if (!AnyInFlight()) return;
        const auto deadline = std::chrono::steady_clock::now() + POLL_BUDGET;
        do {
            Advance();
        } while (AnySocketReady() && std::chrono::steady_clock::now() < deadline);
        for (CurlTransfer* transfer : std::vector(session->inFlight)) transfer->EndIfHopeless();
    }

    bool AnyInFlight() const override { return !session->inFlight.empty(); }

private:
    void Advance() {
        int ignored = 0;
        curl_multi_perform(session->multi.get(), &ignored);
        while (const CURLMsg* message = curl_multi_info_read(session->multi.get(), &ignored)) {
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            static_cast<CurlTransfer*>(transfer)->OnFetched(message->data.result);
        }
    }

    bool AnySocketReady() const {
        int ready = 0;
        curl_multi_wait(session->multi.get(), nullptr, 0, 0, &ready);
        return ready > 0;
    }

    std::shared_ptr<CurlSession> session = std::make_shared<CurlSession>();
};

}  // namespace

std::unique_ptr<Http> Http::Create() {
    static const CURLcode setUp = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (setUp != CURLE_OK) throw std::runtime_error(curl_easy_strerror(setUp));
    return std::make_unique<CurlHttp>();
}

}  // namespace platform
