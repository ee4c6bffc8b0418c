/// The pack download manager. Packs that the player gets are downloaded one at a time, first come first
/// served, through every change of scene; a bar along the bottom of the menus shows how they stand.
#pragma once

#include <deque>
#include <string>

#include "core/model/fwd.h"
#include "core/popup_delegate.h"
#include "core/scene_survivor.h"
#include "engine/ui/text.h"
#include "net/download_progress_delegate.h"
#include "net/menu_screens.h"

namespace quillory {

struct PackArchive;

class QLStoreKitHandler : public SceneSurvivor<QLStoreKitHandler>,
                          public IQLPopupViewDelegate,
                          public SubcategoryDownloadProgressDelegate {
public:
    /// How much of the bottom of the screen the bar covers.
    static constexpr float BAR_HEIGHT = 128;

    QLStoreKitHandler();

    /// The bar is visible while this is active.
    Ref<Object> _camera;
    Ref<Object> anchor;
    Ref<Object> progressBar;
    Ref<PackProgressBar> progressSlider;
    /// The screens of the menus that the manager changes. Without them it changes none.
    Ref<QLMenuScreens> menuScreens;
    Ref<Text> _downloadText;
    Ref<Object> playButton, retryButton, cancelButton;
    /// Stops touches everywhere while a pack is unpacked.
    Ref<Object> blockingView;
    /// Stops touches on the bar while a menu popup is up.
    Ref<Object> _downloadBlocker;

    /// A pack tile sets this just before it gets a pack, so that the detail view does not animate.
    bool _isDownloadButton = false;
    /// A batch is on the bar, from its first pack's start until the bar is reset.
    bool isDownloadingPack = false;

    /// Adds the pack to the player's and queues its download.
    void RewardFreePack(const PackPtr& pack);
    bool IsSubcategoryInDownloadQueue(const std::string& packId) const;
    /// The pack finished last, which Play opens.
    const PackPtr& GetDownloadedSubcatModel() const { return downloadedSubcatModel; }

    bool IsBarVisible() const;
    void SetDownloadBlocker(bool isActive);
    void HideProgressBarOnSceneChange();
    void ShowProgressBarOnSceneChange();
    /// Puts the bar away, unless some of its batch is still to come.
    void ResetProgressBar();
    /// The store has opened a pack in the collection.
    void SubcategorySelected(const PackPtr& pack);

    void PlayButtonClicked();
    void CancelButtonClicked();
    void RetryButtonClicked();

    void OKButtonPressed() override;
    void CloseButtonPressed() override { CancelButtonPressed(); }
    void CancelButtonPressed() override;
    void OnDownloadComplete(int /*status*/) override {}

    // Nothing calls these two.
    void SavePackInUserStateTestWrapper();
    /// What the store does when a pack's collection has slid in over it.
    void OwnedCategoryLoaded();

    // The older way to the archives, through the storage plug-in. No flow takes it.
    void DownloadImages(const QLSubCategoryModel& pack);
    void DownloadThumbnails(const QLSubCategoryModel& pack);

private:
    QLMenuScreens& Screens() const { return menuScreens ? *menuScreens : NoMenuScreens(); }
    static constexpr float PROGRESS_QUEUED = 0.01f;

    /// What an earlier run's attempts left behind goes, since nothing is queued at a launch.
    void OnCreated() override;

    /// The fields in which one archive's transfer reports.
    struct Transfer {
        bool &isDownloaded, &isError;
        float& progress;
    };

    // The queue.
    void SavePackInUserState();
    void InappAward();
    void DownloadCompletionTasks();
    void ProgressCompleted();
    void DownloadedPackFailure();
    void StopDownloading();

    // One attempt at the pack at its head.
    void DownloadPack();
    Task DownloadImages1();
    Task DownloadThumbnails1();
    Task DownloadArchive(Transfer transfer, PackArchive archive);
    Task UpdateProgressBar();
    void TransferFailed(float lastSample);
    void CancelDownloading();
    void AbortAttempt();
    void UnZipPack();
    Task Unpack();
    void UnpackFailed(const std::string& message, bool isDiskFull);

    // The storage plug-in's messages. An `error` of "true" is a failure.
    void DownloadImagesComplete(const std::string& error);
    void DownloadThumbsComplete(const std::string& error);
    void UpdateImageProgress(const std::string& text);
    void UpdateThumbProgress(const std::string& text);
    void LogDownloadingError(const std::string& message);

    // The bar and its popups.
    void SetCameraState(bool state);
    void UpdateProgress();
    std::string GetDownloadMessage() const;
    void FollowPackOnSlider();
    void ShowDiskFullPopup();
    void ClosePopup();

    /// Pack ids; the head is being downloaded.
    std::deque<std::string> downloadQueue;
    /// The packs taken into this batch, and the number among them of the one being downloaded.
    int packCount = 0;
    int downloadCount = 1;
    PackPtr subCatModel, downloadedSubcatModel;
    /// That transfer has ended, with or without an error.
    bool _isImagesDownloaded = false, _isThumbsDownloaded = false;
    bool _isImagesError = false, _isThumbnailsError = false;
    /// Either transfer ran out of room, or refused an answer larger than a pack may be.
    bool transferFilledDisk = false, transferTooLarge = false;
    float imageDownloadProgress = PROGRESS_QUEUED, thumbnailDownloadProgress = PROGRESS_QUEUED;
    int downloadTries = 0;
    /// The question whether to cancel is open, and there is still a queue for it to be about.
    bool cancelDownloading = false;
    bool isAskingToCancel = false;
};

}  // namespace quillory
