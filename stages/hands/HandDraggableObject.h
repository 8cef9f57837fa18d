#pragma once
// Base of every tool the right hand takes out of its holder: a tap calls the hand; at the hand's hold
// event the tool lifts and follows the finger on the drag plane each physics step, floating 250 px
// above the touch point so the finger does not hide it, keeping its depth; back in its holder's reset
// zone (open only after Game.ObjectDraggings.DelayToOpenReset) or at the subclass's end of use it
// returns to its rest pose and the hand is released. Put the component on the movement pivot's node,
// with the tap and contact colliders and the body, so presses and triggers reach it.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

class SpriteBlinker;

class HandDraggableObject : public engine::Behaviour {
public:
    static constexpr float FingerOffsetPixels = 250;  // the tool floats this far above the touch point
    static constexpr float LiftDepth = -0.5f;         // local z of the lifted tool (towards the camera)
    static constexpr float PoseSeconds = 0.1f;        // picture into and out of the hand

    // Scene wiring
    engine::Handle<engine::Collider> SelfCollider;
    engine::Handle<engine::Collider> ResetPosCollider;  // the holder's "ResetPos" trigger; optional
    engine::Handle<engine::Node> ImageTransform;
    engine::Handle<engine::Node> RightHandPos;
    engine::Handle<engine::Node> MovementPivot;
    engine::Handle<engine::Node> PosOnHand;
    engine::Handle<engine::Rigidbody> SelfRB;
    engine::Handle<engine::SpriteRenderer> SpriteImage;
    engine::Handle<SpriteBlinker> Blinker;
    bool _isMoveDown = false;       // the reset zone opens after twice the delay
    glm::vec3 _initialPos{0};       // the pivot's rest local position; zero: taken at wake
    glm::vec3 _initialWorldPos{0};  // reference of the re-snap check
    engine::Handle<engine::Node> _parent;

    // State
    glm::vec3 _targetPosObject{0};  // the drag goal, world space
    engine::RaycastHit hit;
    bool IsPlaced = false;
    bool IsPulling = false;
    bool IsResnapCheck = false;
    bool IsShaking = false;
    bool IsDragging = false;
    bool IsDragged = false;
    engine::Tween CollisionDelayTween;

    // Commands
    void ActivateObject();                                       // tap collider on, body not kinematic
    virtual void ResetObject(bool isHandRelease, bool isForce);  // only while lifted
    void StopPulling();                                          // cancels a fetch in progress
    void SendRay();                                              // the goal from the pointer, 250 px up
    static bool PointerHeld();                                   // the input hub's press, or the raw pointer

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;
    virtual void OnResetted(bool isHandRelease);
    void OnPointerDown(engine::PointerEventData& data) override;
    virtual void OnRightHandBringed();
    virtual void PullUp();
    virtual void PutDown();
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnPageRotateStarted();
    engine::Node* Pivot() const { return MovementPivot ? MovementPivot.Get() : GetNode(); }

private:
    engine::Tween resetZoneDelay;
    engine::Subscription pageRotate;
};
