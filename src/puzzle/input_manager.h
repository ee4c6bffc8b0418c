/// The board's view: pan and zoom with rubber-band limits. It also lists the groups that are being moved.
#pragma once

#include <vector>

#include "engine/input/gestures.h"
#include "puzzle/touch_routing_manager.h"
#include "puzzle_screens/game_in_play.h"

namespace quillory {

class PreviewController;

class QLInputManager : public TouchRoutingManager {
public:
    static constexpr float MAXSCALE = 1.333f;
    static constexpr float MIN_SCALE = 0.8f;
    static constexpr float TRAY_WIDTH = 248;
    /// The board rests this far left of the screen's middle, which centres it beside the tray.
    static constexpr float PlayAreaOffset = TRAY_WIDTH / 2;
    static constexpr Vec2 REST_POSITION{-PlayAreaOffset, 0};
    static constexpr const char* PAN_KEY = GameInPlay::PAN_KEY;
    static constexpr const char* ZOOM_KEY = GameInPlay::ZOOM_KEY;

    /// Carries the pieces, and follows the border container.
    Ref<Object> GameplayCanvasContainer;
    /// Its position and scale are the state of the view.
    Ref<Object> BorderCanvasContainer;
    Ref<Object> BackgroundCanvasContainer;

    static Ref<QLInputManager> Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void AttachGroupToFinger(int groupId);
    void DetachGroupToFinger(int groupId);
    bool GroupAlreadyAttachedToFinger(int groupId) const;
    bool AnyGroupAttachedToFinger() const { return !activeTileGroups.empty(); }
    void ResetInputManager();

    /// Whether a pan or a pinch may begin at a screen point.
    bool GetPinchZoomAndDragPermission(Vec2 point) const;
    PreviewController* PickPreviewController(Vec2 point) const;
    void FitToScreen();

private:
    static bool IsSwitchedOn(const char* key);
    Vec2 PlayAreaSize() const;
    bool IsInPlayArea(Vec2 point) const;
    /// The nearest position that the container may rest at, at its present scale.
    Vec2 WithinLimits(Vec2 position) const;
    /// How far beyond that a position lies, from 0 up to 1 where the view stops giving way.
    Vec2 Overshoot(Vec2 position) const;
    void MoveGameplayAlong();
    void StopSprings();
    void FittedToScreen();

    void HandleOnDragBegin(const Pointer& pointer);
    void HandleOnDragMove(const Pointer& pointer);
    void HandleOnDragEnd();
    void HandleOnFingerUp();
    void MoveCanvasContainer(Vec2 delta);
    void SpringToEdge();

    bool MayZoomByWheel(Vec2 point) const;
    Vec2 PlayAreaCentre() const;
    void HandleOnPinchBegin(const Pinch& pinch);
    void HandleOnPinchMove(const Pinch& pinch);
    void HandleOnPinchEnd(const Pinch& pinch);
    void ZoomCanvasContainer(Vec2 pos1, Vec2 pos2, float d);
    void ZoomAbout(Vec2 pivot, float scale);
    void scaleFromPosition(Object& container, float scale, Vec2 pivot);
    void SpringToZoomEdge();
    Task ZoomSpringAnimation(float target, float zoomTime);

    static inline Ref<QLInputManager> _inputMgr;

    std::vector<int> activeTileGroups;
    /// The last step of a pinch, and the point between its fingers in the world.
    float scale_factor = 0.07f;
    Vec2 midPoint{0};
    /// The container hangs under this for the length of a zoom step. It lies at `prevPos`, the last pivot.
    Ref<Object> parentObject;
    Vec2 prevPos{0};
    /// The play area in canvas units, scaled by 1.25.
    Vec2 ScreenSize{0};
    int panFinger = 0;
    bool canDrag = false;
    bool isZooming = false;
    bool isFittingToScreen = false;
    bool isHDDevice = false;
};

}  // namespace quillory
