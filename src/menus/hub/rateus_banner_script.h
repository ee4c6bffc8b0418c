/// The store's row that asks for a rating or for feedback.
#pragma once

#include "core/popup_delegate.h"
#include "core/prelude.h"
#include "engine/engine.h"

namespace engine {
class Image;
}

namespace quillory {

class QLRateusBannerScript : public Component, public IQLPopupViewDelegate {
public:
    Ref<Image> image;

    void Start() override;

    void RateusButtonTap();
    void FeedbackButtonTap();
};

}  // namespace quillory
