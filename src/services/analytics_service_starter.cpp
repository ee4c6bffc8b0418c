/*
 * Initializes analytics when the component is created and passes failed tween launches on to it as
 * diagnostics. Start leaves the availability check to a task that waits one frame and then only
 * logs the outcome. Pausing the application marks the analytics service as not in use, and
 * resuming marks it in use again.
 */
#include "services/analytics_service_starter.h"

#include "core/analytics.h"
#include "engine/tween/tween_failure.h"
#include "platform/device.h"
#include "platform/outside.h"
#include "services/device_storage_info.h"

namespace quillory {

void AnalyticsServiceStarter::OnCreated() {
    QLAnalytics::Initialize();
    TweenLaunchFailed().Subscribe(
        *this, [](const std::string& message) { QLDeviceStorageInfo::DebugMessage("Tween", message, ""); });
}

void AnalyticsServiceStarter::Start() {
    StartTask(&AnalyticsServiceStarter::CheckDependencies);
}

void AnalyticsServiceStarter::OnApplicationPause(bool paused) {
    platform::Device::Current().analytics->SetInUse(!paused);
}

Task AnalyticsServiceStarter::CheckDependencies() {
    co_await NextFrame();
    const std::string status = platform::Device::Current().analytics->CheckDependencies();
    if (status == "available") {
        Log("~~~ The app-platform analytics service is ready");
    } else {
        LogError("~~~ The app-platform analytics service cannot start: {}", status);
    }
}

}  // namespace quillory
