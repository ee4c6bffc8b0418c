/// One attempt at the pack at the head of the queue: its two transfers, side by side, and their unpacking.
#include "core/analytics.h"
#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/pack.h"
#include "core/utility.h"
#include "engine/render/texture.h"
#include "engine/web_request.h"
#include "net/cloud_logic_manager.h"
#include "net/content_host.h"
#include "net/pack_archives.h"
#include "net/store_kit_handler.h"
#include "platform/bitmap.h"
#include "platform/files.h"
#include "platform/pacing.h"

namespace quillory {

namespace {

constexpr double SAMPLE_SECONDS = 0.5;
/// The pictures' share of a pack's progress; the rest is the thumbnails'.
constexpr float IMAGES_WEIGHT = 2.0f / 3;
/// The end of the bar is left for the unpacking.
constexpr float NEARLY_DONE = 0.98f;

/// An attempt that fails no further on than this is restarted without troubling the player.
constexpr float EARLY_PROGRESS = 0.1f;
constexpr int MAX_RESTARTS = 4;

constexpr double UNPACK_DELAY_SECONDS = 0.1;

}  // namespace

void QLStoreKitHandler::DownloadPack() {
    Log("DownloadPack()");
    Director().isPackDownloadRunning = true;
    _isImagesDownloaded = _isThumbsDownloaded = false;
    _isImagesError = _isThumbnailsError = transferFilledDisk = transferTooLarge = false;
    imageDownloadProgress = thumbnailDownloadProgress = PROGRESS_QUEUED;
    isDownloadingPack = true;
    platform::Device::Current().KeepAwake(true);
    _downloadText->SetText(GetDownloadMessage());
    progressBar->SetActive(true);
    FollowPackOnSlider();

    MarkPackAttempt(subCatModel->SubCatName);
    StartTask(&QLStoreKitHandler::DownloadImages1);
    StartTask(&QLStoreKitHandler::DownloadThumbnails1);
    StartTask(&QLStoreKitHandler::UpdateProgressBar);
}

Task QLStoreKitHandler::DownloadImages1() {
    return DownloadArchive({_isImagesDownloaded, _isImagesError, imageDownloadProgress}, IMAGES_ARCHIVE);
}

Task QLStoreKitHandler::DownloadThumbnails1() {
    return DownloadArchive({_isThumbsDownloaded, _isThumbnailsError, thumbnailDownloadProgress},
                           THUMBNAILS_ARCHIVE);
}

Task QLStoreKitHandler::DownloadArchive(Transfer transfer, PackArchive archive) {
    co_await CloudLogicManager::Instance()->CheckAccessToken();
    if (!CloudLogicManager::HasValidToken()) {
        transfer.isError = transfer.isDownloaded = true;
        co_return;
    }
    platform::HttpRequest wanted = ContentRequest(ContentUrl(archive.HostPath(*subCatModel)));
    wanted.saveAs = archive.TemporaryFile(subCatModel->SubCatName);
    wanted.maxBytes = platform::MAX_PACK_BYTES;
    wanted.spareBytes = PACK_SPARE_BYTES;
    const WebRequest request(std::move(wanted));
    for (; !request->Done(); co_await NextFrame()) transfer.progress = request->Progress();

    transfer.isDownloaded = true;
    transfer.isError = !request->Error().empty();
    if (request->DiskFull()) transferFilledDisk = true;
    if (request->TooLarge()) transferTooLarge = true;
    if (transfer.isError) co_return LogError("{} {}", request->Error(), request->Status());
    transfer.progress = 1;
}

Task QLStoreKitHandler::UpdateProgressBar() {
    float sample = 0;
    while (!_isImagesError && !_isThumbnailsError && !(_isImagesDownloaded && _isThumbsDownloaded)) {
        sample = std::lerp(thumbnailDownloadProgress, imageDownloadProgress, IMAGES_WEIGHT);
        if (sample < NEARLY_DONE) subCatModel->Progress = sample;
        co_await Seconds(SAMPLE_SECONDS);
    }
    Director().isPackDownloadRunning = false;
    if (_isImagesError || _isThumbnailsError) co_return TransferFailed(sample);
    blockingView->SetActive(true);
    downloadTries = 0;
    Invoke(&QLStoreKitHandler::UnZipPack, UNPACK_DELAY_SECONDS);
}

void QLStoreKitHandler::TransferFailed(float lastSample) {
    CancelDownloading();
    // An answer refused for room or for its size would be refused again.
    const bool isRefused = transferFilledDisk || transferTooLarge;
    if (!isRefused && lastSample <= EARLY_PROGRESS && downloadTries < MAX_RESTARTS) {
        ++downloadTries;
        return DownloadPack();
    }
    downloadTries = 0;
    // Retry fetches both archives again.
    DiscardPackArchives(subCatModel->SubCatName);
    DownloadedPackFailure();
    if (transferFilledDisk) ShowDiskFullPopup();
}

void QLStoreKitHandler::CancelDownloading() {
    StopTask(&QLStoreKitHandler::DownloadImages1);
    StopTask(&QLStoreKitHandler::DownloadThumbnails1);
}

/// The question whether to cancel may have stood open until the unpacking had begun.
void QLStoreKitHandler::AbortAttempt() {
    CancelDownloading();
    StopTask(&QLStoreKitHandler::UpdateProgressBar);
    CancelInvoke(&QLStoreKitHandler::UnZipPack);
    StopTask(&QLStoreKitHandler::Unpack);
    blockingView->SetActive(false);
    Director().isPackDownloadRunning = false;
    downloadTries = 0;
}

void QLStoreKitHandler::UnZipPack() {
    StartTask(&QLStoreKitHandler::Unpack);
}

Task QLStoreKitHandler::Unpack() {
    try {
        co_await UnpackPackArchives(subCatModel->SubCatName, ArchivedPictures(*subCatModel));
    } catch (const platform::FileError& failure) {
        co_return UnpackFailed(failure.what(), failure.IsDiskFull());
    } catch (const platform::StuckWork& failure) {
        // The attempt ends as any other failure, and the driven game still hears of its fault.
        UnpackFailed(failure.what(), false);
        throw;
    } catch (const std::exception& failure) {
        // Memory, or a thread that cannot start.
        co_return UnpackFailed(failure.what(), false);
    } catch (...) {
        co_return UnpackFailed("The unpacking failed", false);
    }
    DiscardPackArchives(subCatModel->SubCatName);
    UnloadUnusedAssets();
    DownloadCompletionTasks();
}

void QLStoreKitHandler::UnpackFailed(const std::string& message, bool isDiskFull) {
    LogError("{}", message);
    QLAnalytics::QLIOSWrapperTestEvent("Unzip issue", "Error", "", "", message);
    blockingView->SetActive(false);
    DiscardPackArchives(subCatModel->SubCatName);
    DownloadedPackFailure();
    if (isDiskFull) ShowDiskFullPopup();
}

}  // namespace quillory
