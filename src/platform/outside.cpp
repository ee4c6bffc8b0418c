/*
 * Holds the names of the analytics services and the queue of opened push notifications, which Poll
 * hands to the handler given to Start.
 */
#include "platform/outside.h"

namespace platform {

std::string_view Analytics::NameOf(Service service) {
    switch (service) {
        case Service::Product: return "product";
        case Service::Engine: return "engine";
        case Service::AppPlatform: return "app-platform";
    }
    return {};
}

void Push::Start(std::string application, std::string sender, Handler handler) {
    applicationId = std::move(application);
    senderNumber = std::move(sender);
    onOpened = std::move(handler);
}

void Push::Open(Properties data) {
    opened.push_back(std::move(data));
}

void Push::Poll() {
    if (!onOpened || opened.empty()) return;
    // A copy, because the handler may start the service again.
    const Handler handler = onOpened;
    // The queue is emptied before the handler runs, so a handler that calls Open adds to the next
    // Poll and leaves this loop undisturbed.
    for (const Properties& data : std::exchange(opened, {})) handler(data);
}

}  // namespace platform
