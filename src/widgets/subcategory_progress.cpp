/*
 * Copies a pack's Progress to the slider at short intervals, and tells the delegate once the pack
 * is complete.
 */
#include "widgets/subcategory_progress.h"

#include "core/model/pack.h"

namespace quillory {

namespace {

constexpr double POLL_SECONDS = 0.01;

}  // namespace

void QLSubcategoryProgress::OnEnable() {
    if (!slider) slider = Owner().Get<Slider>();
}

void QLSubcategoryProgress::StartProgress(PackPtr model,
                                          Ref<SubcategoryDownloadProgressDelegate> progressDelegate) {
    subcatModel = std::move(model);
    _progressDelegate = std::move(progressDelegate);
    // Without this, the watch on an earlier pack would go on writing to the same slider.
    StopTask(&QLSubcategoryProgress::UpdateProgress);
    StartTask(&QLSubcategoryProgress::UpdateProgress);
}

Task QLSubcategoryProgress::UpdateProgress() {
    // A pack that is already complete still gets one pass, which empties the bar. A negative
    // Progress does not end the watch.
    do {
        // Nothing to show below 0 (a cancelled download), nor once the pack is complete.
        const float progress = subcatModel->Progress;
        slider->SetValue(progress <= 0 || progress == DOWNLOAD_COMPLETE ? 0 : progress);
        co_await Seconds(POLL_SECONDS);
    } while (subcatModel->Progress != DOWNLOAD_COMPLETE);
    if (_progressDelegate) _progressDelegate->OnDownloadComplete(DOWNLOAD_COMPLETE);
}

}  // namespace quillory
