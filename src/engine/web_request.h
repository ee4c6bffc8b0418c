/// One HTTP exchange that a task can `co_await`. Keep it in the task or in the component, and it is
/// cancelled when they end.
#pragma once

#include <memory>

#include "engine/scene/task.h"
#include "platform/device.h"
#include "platform/http.h"

namespace engine {

class WebRequest {
public:
    /// Sends at once.
    explicit WebRequest(platform::HttpRequest request)
        : transfer(platform::Device::Current().http->Send(std::move(request))) {}

    const platform::HttpTransfer* operator->() const { return transfer.get(); }
    const platform::HttpTransfer& operator*() const { return *transfer; }

    Wait operator co_await() const {
        return Until([pending = transfer.get()] { return pending->Done(); });
    }

private:
    std::unique_ptr<platform::HttpTransfer> transfer;
};

}  // namespace engine
