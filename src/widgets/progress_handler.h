/// A bar that is in view only while there is progress to show.
#pragma once

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"

namespace quillory {

class ProgressHandler : public Component {
public:
    Ref<Slider> progressSlider;
    /// Shown along with the bar.
    Ref<Object> inProcess;

    /// From 0 to 1.
    void UpdateProgress(float progress) { Show(progress, true); }
    void ClearProgress() { Show(0, false); }

private:
    void Show(float progress, bool shown) {
        progressSlider->SetValue(progress);
        progressSlider->Owner().SetActive(shown);
        inProcess->SetActive(shown);
    }
};

}  // namespace quillory
