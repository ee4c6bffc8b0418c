/// A bar that follows one pack's download and tells an observer when it is complete.
#pragma once

#include "core/model/fwd.h"
#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "net/download_progress_delegate.h"

namespace quillory {

class QLSubcategoryProgress : public Component, public PackProgressBar {
public:
    /// The one on this object, unless set.
    Ref<Slider> slider;
    PackPtr subcatModel;

    /// Watches until the pack is complete or the bar is disabled; enabling it again does not resume the
    /// watch.
    void StartProgress(PackPtr model, Ref<SubcategoryDownloadProgressDelegate> progressDelegate) override;

    void OnEnable() override;
    void OnDisable() override { StopTask(&QLSubcategoryProgress::UpdateProgress); }

private:
    Task UpdateProgress();

    Ref<SubcategoryDownloadProgressDelegate> _progressDelegate;
};

}  // namespace quillory
