/*
 * Carries one tool through press, hold, drag and return. IsPulling covers the time from the press
 * to the hand's hold event; then PullUp sets IsDragged, which ResetObject requires, while
 * IsDragging lets FixedUpdate move the pivot. The input lock taken at the press is given back by
 * ResetObject after a lift or by StopPulling before one, so a new way out of a fetch must release
 * it too.
 */
#include "stages/hands/HandDraggableObject.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/cameras/Camera.h"
#include "engine/tween/TweenManager.h"
#include "framework/managers/InputManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"
#include "stages/hands/SpriteBlinker.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/StageMakeup.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {
constexpr float FollowRate = 10;  // share of the way per second
constexpr float PutDownSeconds = 0.2f;
}  // namespace

void HandDraggableObject::Awake() {
    // Zero means not wired; a non-zero value from the scene is kept.
    if (_initialPos == glm::vec3(0)) _initialPos = Pivot()->LocalPosition();
}

void HandDraggableObject::OnEnable() {
    pageRotate =
        StageMakeup::OnPageRotateStarted.Subscribe(engine::Bind(this, &HandDraggableObject::OnPageRotateStarted));
}

void HandDraggableObject::OnDisable() { pageRotate = {}; }

bool HandDraggableObject::PointerHeld() {
    auto* input = TulvoSDK::InputManager::Instance();
    return (input && input->IsInputDown()) || engine::Input::GetPointer();
}

// ---------------------------------------------------------------------------------------------------
// Fetch

void HandDraggableObject::OnPointerDown(engine::PointerEventData&) {
    if (MakeupServices::IsInputLocked() || MakeupServices::IsHandBusy()) return;
    IsPulling = true;
    MakeupServices::LockInput();
    // Off during the fetch, so the tool takes no second tap; StopPulling and ActivateObject turn
    // it on again.
    if (SelfCollider) SelfCollider->SetEnabled(false);
    auto* hands = HandController::Instance();
    if (!hands) {
        engine::Log::Warning("[HandDraggableObject] no hands in the scene: " + GetNode()->Name() + " stays put");
        StopPulling();
        return;
    }
    // Nothing is passed for the arrival itself, so OnRightHandBringed waits for the hold event.
    hands->BringRightHandLocal(RightHandPos ? RightHandPos.Get() : GetNode(),
                               engine::Bind(this, &HandDraggableObject::OnRightHandBringed), nullptr, AnimIDs::HoldID(),
                               1, false);
}

void HandDraggableObject::OnRightHandBringed() {
    IsDragging = true;
    Node* pivot = Pivot();
    // The goal starts at the tool's own x and y, so it does not drift towards the goal of an
    // earlier drag before the first ray hits. FixedUpdate replaces the z.
    _targetPosObject = pivot->Position() + glm::vec3(0, 0, 0.5f);
    if (engine::Collider* zone = ResetPosCollider.Get()) {
        // The tool starts out at its holder, so an open zone could send it straight back. A delay
        // of 0.5 s becomes 1 s with _isMoveDown.
        float delay = MakeupServices::Dragging().DelayToOpenReset * (_isMoveDown ? 2.0f : 1.0f);
        Handle<engine::Collider> zoneHandle(zone);
        resetZoneDelay.Kill();
        resetZoneDelay = Tween::DelayedCall(
                             delay,
                             [zoneHandle] {
                                 if (zoneHandle) zoneHandle->SetEnabled(true);
                             },
                             true)
                             .SetTarget(this);
    }
    if (Node* image = ImageTransform.Get()) {
        glm::vec3 pose = PosOnHand ? PosOnHand->LocalPosition() : glm::vec3(0);
        glm::vec3 turn = PosOnHand ? PosOnHand->LocalEulerAngles() : glm::vec3(0);
        Tween::LocalMoveTo(image, pose, PoseSeconds);
        Tween::LocalRotateTo(image, turn, PoseSeconds);
    }
    PullUp();
}

void HandDraggableObject::PullUp() {
    // From here a page turn no longer cancels the tool, because OnPageRotateStarted acts during
    // the pull alone.
    IsPulling = false;
    IsDragged = true;
    Node* pivot = Pivot();
    Tween::LocalMoveAxisTo(pivot, engine::Axis::Z, LiftDepth, PoseSeconds);
    Tween::LocalMoveAxisTo(pivot, engine::Axis::X, 0, PoseSeconds);
    if (Blinker) Blinker->StopBlink();
}

void HandDraggableObject::PutDown() { Tween::LocalMoveAxisTo(Pivot(), engine::Axis::Z, 0, PutDownSeconds); }

// ---------------------------------------------------------------------------------------------------
// Following the finger

void HandDraggableObject::FixedUpdate() {
    if (IsShaking || !IsDragging) return;
    Node* pivot = Pivot();
    glm::vec3 position = pivot->Position();
    // The camera looks along +z: the tool's height above the table is its depth, kept while dragged.
    _targetPosObject.z = position.z;
    // A 0.02 s step covers 0.2 of the remaining way: a gap of 1 shrinks to 0.8, then 0.64. The
    // clamp keeps steps longer than 0.1 s from overshooting.
    float share = std::clamp(engine::Time::fixedDeltaTime * FollowRate, 0.0f, 1.0f);
    pivot->SetPosition(position + (_targetPosObject - position) * share);
    // Once the finger lifts, the last goal stays and the tool eases to it and waits there.
    if (PointerHeld()) SendRay();
    if (IsResnapCheck) {
        // Measured in the drag plane (x and y), like the cloth pieces: the depth is the tool's lift.
        glm::vec3 own = GetNode()->Position();
        glm::vec2 flat(own.x - _initialWorldPos.x, own.y - _initialWorldPos.y);
        if (glm::length(flat) < MakeupServices::Dressing().MinSnapDistance) {
            // Both flags drop before the return, so the next physics step neither checks again nor
            // pulls against the return tween.
            IsResnapCheck = false;
            IsDragging = false;
            ResetObject(true, true);
        }
    }
}

void HandDraggableObject::SendRay() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    glm::vec2 screen = engine::Input::PointerPosition() + glm::vec2(0, FingerOffsetPixels);
    engine::RaycastHit found;
    // A miss keeps the previous hit and goal, so the tool does not jump when the pointer leaves
    // the drag layers.
    if (engine::Physics::Raycast(camera->ScreenPointToRay(screen), found, engine::Physics::Infinity,
                                 MakeupServices::DragLayerMask())) {
        hit = found;
        _targetPosObject = found.point;
    }
}

// ---------------------------------------------------------------------------------------------------
// Return

void HandDraggableObject::ResetObject(bool isHandRelease, bool) {
    // The flag is cleared below, so a second call during the same return does nothing.
    if (!IsDragged) return;
    // Kinematic for the trip, so physics does not push against the tween; OnResetted undoes it.
    if (SelfRB) SelfRB->SetIsKinematic(true);
    IsPlaced = false;
    if (ImageTransform) ImageTransform->SetActive(true);
    // The timer goes before the zone is closed, or it would open the zone again later.
    resetZoneDelay.Kill();
    if (ResetPosCollider) ResetPosCollider->SetEnabled(false);
    // Input opens as the trip starts, while the hand is released at its end, in OnResetted.
    MakeupServices::UnlockInput();
    IsDragging = false;
    IsDragged = false;
    Node* pivot = Pivot();
    const DefaultTween& reset = MakeupServices::Dragging().PositionResetTween;
    Tween::LocalMoveTo(pivot, _initialPos, reset.Duration)
        .SetEase(reset.Ease)
        .OnComplete(engine::Bind(this, &HandDraggableObject::OnResetted, isHandRelease));
    Tween::LocalRotateTo(pivot, glm::vec3(0), reset.Duration).SetEase(reset.Ease);
}

void HandDraggableObject::OnResetted(bool isHandRelease) {
    if (Blinker) Blinker->StartToBlink();
    IsPlaced = false;
    if (Node* image = ImageTransform.Get()) {
        Tween::LocalMoveTo(image, glm::vec3(0), PoseSeconds);
        Tween::LocalRotateTo(image, glm::vec3(0), PoseSeconds);
    }
    if (SelfRB) SelfRB->SetIsKinematic(false);
    // With false the tool is home, but the hand stays held and the camera is left as it is.
    if (!isHandRelease) return;
    auto* level = LevelManager::Instance();
    if (level && level->ActiveStage == eStages::Makeup) MakeupServices::MakeupCamera(false);
    if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
}

void HandDraggableObject::ActivateObject() {
    if (SelfCollider) SelfCollider->SetEnabled(true);
    if (SelfRB) SelfRB->SetIsKinematic(false);
}

// ---------------------------------------------------------------------------------------------------
// Contacts and page turns

void HandDraggableObject::OnTriggerEnter(engine::Collider& other) {
    // The identity check matters beside the tag: another holder's zone must not send this tool
    // home.
    if (other.GetNode()->CompareTag("ResetPos") && &other == ResetPosCollider.Get()) ResetObject(true, true);
}

void HandDraggableObject::OnTriggerExit(engine::Collider& other) {
    if (other.GetNode()->CompareTag("ResetPos")) CollisionDelayTween.Kill();
}

void HandDraggableObject::OnPageRotateStarted() {
    if (IsPulling) StopPulling();
}

void HandDraggableObject::StopPulling() {
    IsPulling = false;
    // Also drops a hold action already stored, so a cancelled tool is not lifted later.
    if (auto* hands = HandController::Instance()) hands->ResetHands();
    MakeupServices::MakeupCamera(false);
    if (SelfCollider) SelfCollider->SetEnabled(true);
    MakeupServices::UnlockInput();
    if (Node* image = ImageTransform.Get()) {
        // Pose tweens still running would overwrite the rest pose set below.
        engine::TweenManager::KillTarget(image);
        image->SetLocalPosition(glm::vec3(0));
        image->SetLocalRotation(glm::quat(1, 0, 0, 0));
    }
}
