/// The queue: getting a pack, finishing one, and giving up.
#include "net/store_kit_handler.h"

#include <algorithm>

#include "core/constants.h"
#include "core/game_director.h"
#include "core/model/catalogue.h"
#include "core/model/profile.h"
#include "net/pack_archives.h"
#include "net/recommendation_updates.h"

namespace quillory {

namespace {

/// How long Retry is offered.
constexpr double GIVE_UP_SECONDS = 25;
// Below zero, so that a cancelled pack differs from one that was given up, which goes back to 0.
constexpr float PROGRESS_CANCELLED = -1;

// Throws for an unknown id, so callers use the result without a null check.
PackPtr PackWithId(const std::string& id) {
    PackPtr pack = Director().MetaDataModel->GetSubcategoryWithId(id);
    if (!pack) throw std::invalid_argument("the catalogue has no pack \"" + id + "\"");
    return pack;
}

}  // namespace

void QLStoreKitHandler::OnCreated() {
    DiscardAbandonedFiles();
}

void QLStoreKitHandler::RewardFreePack(const PackPtr& pack) {
    // The lookup comes first, so an unknown pack throws before the queue or the profile has
    // changed.
    downloadQueue.push_back(PackWithId(pack->SubCatId)->SubCatId);
    CloudProfile::CurrentProfile->UserModel->userStateModel.AddSubcategoryToState(pack->SubCatId);
    CloudProfile::CurrentProfile->Save();
    // Works on the back of the queue, so it relies on the push above.
    SavePackInUserState();
    ++packCount;
    Screens().DisableShopButtons();
    UpdateProgress();

    // A length of 1 means that nothing was under way and this call must start the download. A
    // second pack makes it 2 and waits for ProgressCompleted to reach it.
    const bool isFirst = downloadQueue.size() == 1;
    // The exchange clears the flag, so it silences the packing for one pack only.
    if (!std::exchange(_isDownloadButton, false)) {
        Screens().StartShopPacking(isFirst ? QLConstants::DOWNLOADING_IN_BACKGROUNND
                                           : QLConstants::INAPP_ADDED_IN_QUEUE);
    }
    if (!isFirst) return;
    SetCameraState(true);
    InappAward();
}

void QLStoreKitHandler::SavePackInUserState() {
    if (downloadQueue.empty()) return;
    const PackPtr pack = PackWithId(downloadQueue.back());
    pack->IsDownloadinginProgress = true;
    pack->Progress = PROGRESS_QUEUED;
    QLRecommendationUpdates& recommendations = RecommendationUpdates();
    recommendations.UpdateRecommendationsOnPurchasePack(pack->SubCatId);
    recommendations.SetBrowsingHistoryOnPurchase(pack->SubCatId);
    recommendations.SaveRecommendationState();
}

bool QLStoreKitHandler::IsSubcategoryInDownloadQueue(const std::string& packId) const {
    return std::ranges::find(downloadQueue, packId) != downloadQueue.end();
}

// Starts the head of the queue but leaves it there until it is finished, which is why a retry can
// call this again for the same pack.
void QLStoreKitHandler::InappAward() {
    playButton->SetActive(false);
    cancelButton->SetActive(true);
    subCatModel = PackWithId(downloadQueue.front());
    DownloadPack();
}

void QLStoreKitHandler::DownloadCompletionTasks() {
    Guarded([this] {
        // Kept before ProgressCompleted, which may already put the next pack into subCatModel.
        downloadedSubcatModel = subCatModel;
        ++downloadCount;
        UpdateProgress();
        subCatModel->IsDownloadinginProgress = false;
        subCatModel->Progress = DOWNLOAD_COMPLETE;
        ProgressCompleted();
    });
    blockingView->SetActive(false);
}

void QLStoreKitHandler::ProgressCompleted() {
    downloadQueue.pop_front();
    // With more packs waiting the batch goes on, and its counts and buttons are left to the next
    // download. Only an empty queue resets them and offers Play.
    if (!downloadQueue.empty()) return InappAward();
    progressBar->SetActive(false);
    packCount = 0;
    downloadCount = 1;
    playButton->SetActive(true);
    cancelButton->SetActive(false);
}

void QLStoreKitHandler::DownloadedPackFailure() {
    playButton->SetActive(false);
    cancelButton->SetActive(false);
    retryButton->SetActive(true);
    _downloadText->SetText("Download failure");
    // The queue stays as it is meanwhile, so Retry takes up the same pack. If 25 seconds pass
    // without it, the whole queue is given up.
    Invoke(&QLStoreKitHandler::StopDownloading, GIVE_UP_SECONDS);
}

void QLStoreKitHandler::RetryButtonClicked() {
    // Left running, the timer would empty the queue in the middle of the new attempt.
    CancelInvoke(&QLStoreKitHandler::StopDownloading);
    UpdateProgress();
    retryButton->SetActive(false);
    InappAward();
}

void QLStoreKitHandler::StopDownloading() {
    // Left pending after a cancel, it would put an end to whatever the player gets next.
    CancelInvoke(&QLStoreKitHandler::StopDownloading);
    playButton->SetActive(false);
    retryButton->SetActive(false);
    // While the queue holds anything, subCatModel is its head, the one pack whose download has
    // begun.
    if (!downloadQueue.empty()) DiscardPackArchives(subCatModel->SubCatName);
    // The queue is emptied before the loop, so ResetProgressBar later finds nothing still to come.
    for (const std::string& id : std::exchange(downloadQueue, {})) {
        const PackPtr pack = PackWithId(id);
        pack->IsDownloadinginProgress = false;
        pack->Progress = cancelDownloading ? PROGRESS_CANCELLED : 0;
    }
    // Cleared only after the loop, which reads it for each pack.
    cancelDownloading = false;
    packCount = 0;
    ResetProgressBar();
}

}  // namespace quillory
