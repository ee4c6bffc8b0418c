/// A bar with a caption and a percentage, for work that is counted in pictures.
#pragma once

#include "core/prelude.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace quillory {

class QLLoadingProgress : public Component {
public:
    Ref<Slider> slider;
    Ref<Text> label, percentage;

    void LoadImagesProgress(int progress, int total) {
        slider->SetValue(static_cast<float>(progress) / static_cast<float>(total));
        percentage->SetText(fmt::format("{}%", total > 0 ? progress * 100 / total : 0));
        label->SetText("Loading");
    }
};

}  // namespace quillory
