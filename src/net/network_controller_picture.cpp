/// The download of a picture that comes in no pack: the day's, a premium one or a random one.
#include "net/cloud_logic_manager.h"
#include "net/content_host.h"
#include "net/network_controller.h"
#include "net/picture_fetch.h"

namespace quillory::QLNetworkPlugin {

namespace {

constexpr double PROGRESS_SECONDS = 0.5;
/// From here on the observer hears only of the outcome.
constexpr float NEARLY_DONE = 0.98f;

}  // namespace

void QLNetworkController::DownloadDailyFreeImage(const std::string& url,
                                                 Ref<IQLDailyFreeImageDelegate> observer) {
    StopTask(&QLNetworkController::DownloadImage);
    StopTask(&QLNetworkController::UpdateProgress);
    CancelInvoke(&QLNetworkController::TrackProgress);
    _dailyFreeImageDelegate = std::move(observer);
    StartTask(&QLNetworkController::DownloadImage, url);
    Invoke(&QLNetworkController::TrackProgress, PROGRESS_SECONDS);
}

Task QLNetworkController::DownloadImage(std::string url) {
    const std::string address = ContentUrl(url);
    Log("~~~ download image {}", address);
    www.reset();
    isImageDownloaded = false;

    co_await CloudLogicManager::Instance()->CheckAccessToken();
    if (!CloudLogicManager::HasValidToken()) {
        // The caller may still be locking its screen; the failure has to come after that.
        co_await NextFrame();
        co_return FinishImageDownload(nullptr);
    }
    const WebRequest& request = www.emplace(ContentRequest(address));
    co_await request;
    isImageDownloaded = true;
    if (!request->Error().empty()) {
        LogError("{} {}", request->Error(), request->Status());
        co_return FinishImageDownload(nullptr);
    }
    FetchedPicture picture(std::move(*www));
    www.reset();
    co_await picture;
    FinishImageDownload(picture.IsPicture() ? &picture : nullptr);
}

void QLNetworkController::FinishImageDownload(const FetchedPicture* picture) {
    isImageDownloaded = true;
    www.reset();
    // A sample still on its way would reach an observer that has put its bar away.
    StopTask(&QLNetworkController::UpdateProgress);
    if (!_dailyFreeImageDelegate) return;
    if (picture) {
        _dailyFreeImageDelegate->ImageDownloadSuccess(*picture);
    } else {
        _dailyFreeImageDelegate->ImageDownloadFailed();
    }
}

void QLNetworkController::TrackProgress() {
    StartTask(&QLNetworkController::UpdateProgress);
}

Task QLNetworkController::UpdateProgress() {
    while (!isImageDownloaded) {
        const float sample = www ? (*www)->Progress() : 0;
        if (sample >= NEARLY_DONE) co_return;
        co_await Seconds(PROGRESS_SECONDS);
        if (_dailyFreeImageDelegate) _dailyFreeImageDelegate->UpdateDownloadProgress(sample);
    }
}

}  // namespace quillory::QLNetworkPlugin
