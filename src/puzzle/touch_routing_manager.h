/// Takes each finger to the piece under it, and keeps a dragged piece under its finger.
#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <vector>

#include "core/prelude.h"
#include "engine/engine.h"
#include "engine/input/collider.h"
#include "engine/input/pointer.h"
#include "engine/render/camera.h"

namespace quillory {

class QLTouchHandler;

class TouchRoutingManager : public Component {
public:
    /// The tag of the tray's collider and the name of a dimming layer: both keep touches from the pieces.
    static constexpr const char* BLOCKER_TAG = "RaycastBlocker";
    static constexpr const char* BLACKOUT_NAME = "Black Out";

    /// The plane on which a dragged object moves: a fixed one, a collider's, or the one through the object
    /// that faces the camera.
    enum class DragPlaneType { XY, XZ, ZY, UseCollider, Camera };

    bool trackFingerUp = true, trackFingerDown = true, trackDrag = true;
    bool trackTap = true, trackLongPress = true, trackSwipe = true;
    /// Left out of the blocker test, and of picking.
    LayerMask ignoreLayers = 0, ignoreLayers1 = 0;
    /// The main camera unless set.
    Ref<Camera> raycastCamera;
    DragPlaneType dragPlaneType = DragPlaneType::Camera;
    Ref<BoxCollider> dragPlaneCollider;
    /// Of the fixed planes, from the origin.
    float dragPlaneOffset = 0;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    Object* PickObject(Vec2 screenPos) const;
    template <class T>
    T* PickComponent(Vec2 screenPos) const {
        const Object* picked = PickObject(screenPos);
        return picked ? picked->Get<T>() : nullptr;
    }
    /// Where in the world the ray through a screen point meets the drag plane; none when it misses.
    std::optional<glm::vec3> ProjectScreenPointOnDragPlane(glm::vec3 refPos, Vec2 screenPos) const;

protected:
    /// While a zoom gesture is accepted, pieces stand still.
    bool canPinch = false;

private:
    struct Grip {
        Ref<QLTouchHandler> handler;
        /// From the finger to the piece, in the board's units.
        Vec2 offset;
    };

    std::vector<Object*> PickAll(Vec2 screenPos) const;
    bool IsBlocked(Vec2 screenPos) const;
    QLTouchHandler* ChooseDragged(Vec2 startPos) const;
    /// A screen point on the drag plane, in the units of the dragged object's parent.
    std::optional<Vec2> ProjectBeside(const Object& dragged, Vec2 screenPos) const;

    void RouteFingerDown(const Pointer& pointer);
    void RouteFingerUp(const Pointer& pointer, float timeHeldDown);
    void RouteDragBegin(const Pointer& pointer);
    void RouteTap(const Pointer& pointer, int tapCount);
    void RouteLongPress(const Pointer& pointer);
    void RouteSwipe(const Pointer& pointer, Vec2 velocity);
    void FollowFingers();

    std::vector<Grip> grips;
};

}  // namespace quillory
