/// The bar that fills while the picture is cut.
#pragma once

#include <string_view>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace quillory {

class QLGameLoadingProgress : public Component {
public:
    static constexpr const char* TAG = "GameProgressBar";

    Ref<Slider> _slider;
    Ref<Text> _loadingText;
    Ref<Text> _loadingProgress;

    /// The caption shown follows the percentage, whatever is passed.
    void UpdateProgress(int progress, int totalPieces, std::string_view caption);
    void LoadImagesProgress(float progress, float total);

private:
    /// Answers the whole percentage.
    int Show(float fraction);
};

}  // namespace quillory
