/// The small window that shows the whole picture during play. It is dragged by its frame and resized by a
/// pinch, and keeps its shape.
#pragma once

#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "engine/ui/image.h"
#include "widgets/touch_component.h"

namespace quillory {

class PreviewController : public TouchComponentBase {
public:
    static constexpr const char* FRAME_TAG = "PreviewFrame";
    static constexpr float HEIGHT_PER_WIDTH = 0.85333335f;

    /// Anchored at the lower left of the area that it stays in, with a collider as large as itself.
    Ref<Object> previewFrame;
    Ref<Image> referenceImage;
    /// The board's picture, which gives the window its texture and its largest width.
    Ref<Image> orignalImage;
    /// What the window stays in. This reaches the tray on a 4:3 screen; the scene widens it on a wider one.
    Vec2 area{1800, 1500};
    LayerMask ignoreLayer = 0;
    /// Where the window is dragged to, in the world.
    Vec2 UpdatedPosition{0};

    Vec2 UpdatedSize() const { return _updatedSize; }
    /// Heeds the width alone, within its limits.
    void SetUpdatedSize(Vec2 size);

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    /// `delta` is the change of the distance between the fingers, in pixels.
    void OnPinchMove(Vec2 pos1, Vec2 pos2, float delta);
    void HandleOnFingerMove(const Pointer& pointer);

private:
    void HandleOnFingerDown();
    void HandleOnFingerUp() { dragStarted = false; }
    float WithinLimits(float width) const { return std::clamp(width, maxWidth / 2, maxWidth); }
    void KeepInsideArea();

    Vec2 _updatedSize{0};
    /// From the finger to the window, in the world.
    Vec2 offset{0};
    bool dragStarted = false;
    float maxWidth = 0;
};

}  // namespace quillory
