/*
 * Drags and resizes a window inside a fixed area. A touch that begins on the frame stores its
 * distance from the window, and each Update then places the window by the pointer until the finger
 * lifts; a pinch sets a new width, from which the height follows. Both ways end in KeepInsideArea.
 */
#include "puzzle_screens/preview_controller.h"

#include "engine/input/gestures.h"
#include "engine/input/input.h"

namespace quillory {
namespace {

constexpr float WIDTH_PER_PINCHED_PIXEL = 2;

/// A window that has crossed an edge comes back to one unit inside it.
float Inside(float centre, float size, float area) {
    // With a size of 400 in an area of 1800, a centre of 150 becomes 201 and one of 1700 becomes
    // 1599.
    if (centre < size / 2) return size / 2 + 1;
    return centre > area - size / 2 ? area - 1 - size / 2 : centre;
}

}  // namespace

void PreviewController::OnEnable() {
    Gestures().onFingerDown.Subscribe(*this, &PreviewController::HandleOnFingerDown);
    Gestures().onFingerUp.Subscribe(*this, &PreviewController::HandleOnFingerUp);
    referenceImage->SetTexture(orignalImage->GetTexture());
    // A board picture 1000 wide lets the window be 250 to 500 wide.
    maxWidth = orignalImage->Owner().Size().x / 2;
}

void PreviewController::Start() {
    TouchComponentBase::Start();
    Owner().SetWorldPosition({0, 0});
}

void PreviewController::OnDisable() {
    Gestures().onFingerDown.Unsubscribe(*this);
    Gestures().onFingerUp.Unsubscribe(*this);
    // A finger lifted while this is disabled goes unheard, and the drag would resume on enabling.
    dragStarted = false;
}

void PreviewController::HandleOnFingerDown() {
    const Object* hit = Raycast(PointerPosition(), ~ignoreLayer);
    if (!hit || hit->tag != FRAME_TAG) return;
    // Popups and panels cover the window without having colliders.
    const Object* touched = GraphicAt(PointerPosition());
    if (touched && !touched->IsWithin(*hit)) return;
    dragStarted = true;
    UpdatedPosition = hit->WorldPosition();
    // Without this the window's centre would jump to the finger.
    offset = UpdatedPosition - ScreenToWorld(PointerPosition());
}

void PreviewController::HandleOnFingerMove(const Pointer& pointer) {
    if (dragStarted) UpdatedPosition = pointer.position + offset;
}

void PreviewController::Update() {
    if (!dragStarted) return;
    UpdatedPosition = ScreenToWorld(PointerPosition()) + offset;
    Owner().SetWorldPosition(UpdatedPosition);
    KeepInsideArea();
}

void PreviewController::KeepInsideArea() {
    const Vec2 centre = previewFrame->AnchoredPosition(), size = previewFrame->Size();
    previewFrame->SetAnchoredPosition({Inside(centre.x, size.x, area.x), Inside(centre.y, size.y, area.y)});
}

void PreviewController::SetUpdatedSize(Vec2 size) {
    _updatedSize = WithinLimits(size.x) * Vec2{1, HEIGHT_PER_WIDTH};
}

void PreviewController::OnPinchMove(Vec2 /*pos1*/, Vec2 /*pos2*/, float delta) {
    // From a width of 400, a delta of 10 gives 420 by 358.4, if the limits allow it.
    SetUpdatedSize({WithinLimits(previewFrame->Size().x) + WIDTH_PER_PINCHED_PIXEL * delta, 0});
    previewFrame->SetSize(_updatedSize);
    KeepInsideArea();
}

}  // namespace quillory
