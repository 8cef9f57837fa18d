/*
 * Carries a makeup brush from its place to a swatch, on to the face and home again. Control passes
 * through timed callbacks: a fetch brings the hand, OnPull starts the drag, swatch contact leads
 * to PickColor, face contact to Paint, and ResetBrush ends the trip. IsPulling marks the fetch,
 * _isDragging lets the brush follow the finger and react to contacts, and _isResetting refuses new
 * picks until shortly after the return. The fetch locks the input and ResetVariables schedules the
 * unlock, so any new way to end a carry must go through that method.
 */
#include "stages/makeup/tools/MakeupBrushObject.h"

#include <algorithm>

#include "engine/core/Bind.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/cameras/Camera.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "framework/managers/InputManager.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"
#include "stages/hands/HandDraggableObject.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"
#include "stages/makeup/swatches/ColorHolder.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {
constexpr float FollowRate = 10;
}

// ---------------------------------------------------------------------------------------------------
// Lifecycle

void MakeupBrushObject::OnEnable() {
    // Home is recorded only at rest. Enabling the brush again in mid-carry would otherwise store
    // the carried parent and position, and ResetBrush would return it there.
    if (!IsPulling && !_isDragging && !_isResetting) {
        _initialParent = GetNode()->Parent();
        _initialPos = GetNode()->LocalPosition();
    }
    if (auto* stage = GetNode()->GetComponentInParent<StageMakeup>()) _carryParent = stage->GetNode();
    // Emptied first, so enabling twice in a row does not leave two subscriptions to the same
    // event.
    listeners.clear();
    listeners.push_back(
        StageMakeup::OnPageRotateStarted.Subscribe(engine::Bind(this, &MakeupBrushObject::OnPageRotateStarted)));
    listeners.push_back(
        StageMakeup::OnColorSelected.Subscribe(engine::Bind(this, &MakeupBrushObject::OnColorSelected)));
}

void MakeupBrushObject::OnDisable() { listeners.clear(); }

void MakeupBrushObject::Open() {
    for (auto* sprite : GetNode()->GetComponentsInChildren<engine::SpriteRenderer>(true))
        Tween::FadeTo(sprite, 1.0f, OpenFadeSeconds);
}

// ---------------------------------------------------------------------------------------------------
// Fetch

void MakeupBrushObject::OnColorSelected(ColorHolder* holder) {
    if (_isResetting || MakeupServices::IsInputLocked() || !holder) return;
    // A brush already in the hand goes straight to the new swatch. Otherwise the swatch is
    // remembered for OnPull, and a fetch starts unless one is under way.
    if (_isDragging) {
        MoveToSwatch(holder);
        return;
    }
    _colorHolder = holder;
    if (!IsPulling) OnMouseDownApproved();
}

void MakeupBrushObject::OnMouseDownApproved() {
    auto* hands = HandController::Instance();
    if (!hands) {
        engine::Log::Warning("[MakeupBrushObject] no hands in the scene: " + GetNode()->Name() + " stays put");
        return;
    }
    // Set only once the hands are found; LipstickController reads it after this call to learn
    // whether the fetch began.
    IsPulling = true;
    GetNode()->SetParent(_carryParent.Get(), true);
    // The camera looks along +z, so the brush keeps facing it while carried.
    GetNode()->SetRotation(glm::quat(1, 0, 0, 0));
    MakeupServices::LockInput();
    if (SelfCollider) SelfCollider->SetEnabled(false);
    hands->BringRightHandLocal(RightHandPos ? RightHandPos.Get() : GetNode(),
                               engine::Bind(this, &MakeupBrushObject::OnPull),
                               engine::Bind(this, &MakeupBrushObject::OnHandBrought), AnimIDs::HoldID(), 1, true);
}

void MakeupBrushObject::OnHandBrought() {
    IsPulling = false;
    // The follow target starts at the brush's own position, so a target left from the last carry
    // cannot drag it away. The z part has no effect on the following, since FixedUpdate replaces
    // it.
    targetPos = GetNode()->Position() + glm::vec3(0, 0, 0.5f);
    if (Node* pivot = BrushPivot.Get()) {
        const DefaultTween& pull = MakeupServices::Vars().BrushPullTween;
        glm::vec3 pose = BrushHandPos ? BrushHandPos->LocalEulerAngles() : glm::vec3(0);
        Tween::LocalRotateTo(pivot, pose, pull.Duration).SetEase(pull.Ease);
    }
}

void MakeupBrushObject::OnPull() {
    if (engine::Collider* zone = ResetPosCollider.Get()) {
        Handle<engine::Collider> zoneHandle(zone);
        // The return zone opens after a delay because touching it while dragging calls ResetBrush,
        // which could end the carry just as it begins. ResetBrush kills this delay too, or the
        // zone could open after the brush is home.
        resetZoneDelay.Kill();
        resetZoneDelay = Tween::DelayedCall(
                             MakeupServices::Dragging().DelayToOpenReset,
                             [zoneHandle] {
                                 if (zoneHandle) zoneHandle->SetEnabled(true);
                             },
                             true)
                             .SetTarget(this);
    }
    _isDragging = true;
    if (_colorHolder) MoveToSwatch(_colorHolder.Get());
}

// ---------------------------------------------------------------------------------------------------
// Moving

void MakeupBrushObject::FixedUpdate() {
    if (!_isDragging || IsShaking) return;
    Node* node = GetNode();
    // With no finger down, or when the ray hits nothing, the last target stays and the brush keeps
    // gliding towards it.
    if (HandDraggableObject::PointerHeld()) {
        if (engine::Camera* camera = engine::Camera::Main()) {
            glm::vec2 screen = engine::Input::PointerPosition() + glm::vec2(0, HandDraggableObject::FingerOffsetPixels);
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, engine::Physics::Infinity,
                                         MakeupServices::DragLayerMask()))
                targetPos = hit.point;
        }
    }
    glm::vec3 position = node->Position();
    targetPos.z = position.z;  // the brush keeps its depth (its height above the table)
    // At a 0.02 s step the share is 0.02 * 10 = 0.2, so a gap of 1 shrinks to 0.8, then 0.64. The
    // clamp stops a step over 0.1 s from overshooting the target.
    float share = std::clamp(engine::Time::fixedDeltaTime * FollowRate, 0.0f, 1.0f);
    node->SetPosition(position + (targetPos - position) * share);
}

void MakeupBrushObject::MoveToSwatch(ColorHolder* holder) {
    if (!holder) return;
    // Stops FixedUpdate from moving the node while the tween does. PickColor turns dragging on
    // again once the colour is loaded.
    _isDragging = false;
    glm::vec3 swatch = holder->GetNode()->Position();
    // Keeps the brush over this swatch when following resumes, until the finger gives a new
    // target.
    targetPos = swatch + glm::vec3(0, 0, 1);
    Handle<ColorHolder> chosen(holder);
    _colorHolder = holder;
    engine::Sequence::Create()
        .Append(Tween::MoveTo(GetNode(), swatch - MakeupServices::Vars().BrushColorPickOffset, SwatchMoveSeconds))
        .AppendCallback(engine::Bind(this, &MakeupBrushObject::PickColor, chosen))
        .SetTarget(this);
}

// ---------------------------------------------------------------------------------------------------
// Contacts

void MakeupBrushObject::OnTriggerEnter(engine::Collider& other) {
    Node* node = other.GetNode();
    if (node->CompareTag("ResetPos")) {
        // Only the brush's own return zone counts, and only in mid-carry; another brush's zone is
        // ignored.
        if (&other == ResetPosCollider.Get() && _isDragging) ResetBrush();
        return;
    }
    if (!_isDragging || IsShaking) return;  // only a brush in the hand touches swatches and the face
    float delay = MakeupServices::Vars().CollisionDelay;
    if (node->CompareTag("BrushColor")) {
        Handle<ColorHolder> holder(node->GetComponent<ColorHolder>());
        if (!holder) return;
        // Swatches and the face share one delay, so the newest contact replaces the one before and
        // leaving either kind cancels it.
        _collisionTween.Kill();
        _collisionTween = engine::CallAfter(
            *this, delay,
            [holder](MakeupBrushObject& self) {
                // Dragging is tested again because a swatch tap or a return may have taken over
                // during the delay.
                if (!holder || !self._isDragging) return;
                self._colorHolder = holder;
                self.PickColor(holder);
            },
            true);
    } else if (node->CompareTag("TargetPos")) {
        Handle<MakeupTargets> targets(node->GetComponentInParent<MakeupTargets>());
        if (!targets) return;
        _collisionTween.Kill();
        _collisionTween = engine::CallAfter(
            *this, delay,
            [targets](MakeupBrushObject& self) {
                if (targets && self._isDragging) self.Paint(targets);
            },
            true);
    }
}

void MakeupBrushObject::OnTriggerExit(engine::Collider& other) {
    Node* node = other.GetNode();
    if (node->CompareTag("BrushColor") || node->CompareTag("TargetPos")) _collisionTween.Kill();
}

void MakeupBrushObject::Shake(glm::vec3 at) {
    // Following and contacts stay off for the shake; the callers decide when they resume.
    _isDragging = false;
    const MakeupVars& vars = MakeupServices::Vars();
    if (Node* head = Base.Get()) {
        // The swing uses fixed local x values, s and -s, not the current place, so a shake cut
        // short does not shift the next one's centre.
        engine::TweenManager::KillTarget(head);
        float d = vars.ShakeTween.Duration;
        float s = vars.ShakeTween.Strength;
        engine::Sequence::Create()
            .Append(Tween::LocalMoveAxisTo(head, engine::Axis::X, s, d))
            .AppendCallback([] { MakeupServices::Haptic(eHaptics::BrushShaking); })
            .Append(Tween::LocalMoveAxisTo(head, engine::Axis::X, -s, d))
            .SetLoops(vars.ShakeLoopAmount, engine::LoopType::Yoyo)
            .SetTarget(head);
    }
    Tween::MoveTo(GetNode(), at, ShakeMoveSeconds);
}

void MakeupBrushObject::PickColor(Handle<ColorHolder> holder) {
    if (!holder) return;
    const MakeupVars& vars = MakeupServices::Vars();
    Shake(holder->GetNode()->Position() - vars.BrushColorPickOffset);
    // Matches the length of the head's shake, two moves per loop: 0.1 s and 4 loops give 0.1 * 4 *
    // 2 = 0.8 s. Changing the number of moves in Shake means changing this factor here and in
    // Paint.
    float seconds = vars.ShakeTween.Duration * static_cast<float>(vars.ShakeLoopAmount) * 2;
    Handle<MakeupBrushObject> self(this);
    auto loaded = [self] {
        if (self) self->_isDragging = true;
    };
    if (BrushColor)
        Tween::ColorTo(BrushColor, holder->PickedColor(), seconds).OnComplete(loaded);
    else
        Tween::DelayedCall(seconds, loaded).SetTarget(this);
}

void MakeupBrushObject::Paint(Handle<MakeupTargets> targets) {
    const MakeupVars& vars = MakeupServices::Vars();
    glm::vec3 p = targets->GetTargetPos()->Position();
    glm::vec3 at = glm::vec3(0, p.y, p.z) - vars.BrushPaintOffset * _offsetMultiplier;
    // Clears the x that the scaled paint offset may have brought in; only its y and z parts count.
    at.x = 0;  // the brush aims at the face's centre line
    Shake(at);
    std::vector<Node*> spots = targets->GetTarget();
    engine::Color colour = BrushColor ? BrushColor->GetColor() : engine::Color(1);
    // The alpha comes from the settings, not from the brush's picture, whose own alpha is dropped.
    colour.a = vars.EyelashTargetAlpha;
    float seconds = vars.ShakeTween.Duration * static_cast<float>(vars.ShakeLoopAmount) * 2;
    Handle<MakeupBrushObject> self(this);
    bool first = true;
    for (Node* spot : spots) {
        auto* sprite = spot ? spot->GetComponent<engine::SpriteRenderer>() : nullptr;
        if (!sprite) continue;
        Tween tint = Tween::ColorTo(sprite, colour, seconds);
        // All the tints last equally long, so the first one alone carries the return; hooking it
        // to each would run ResetBrush once per sprite.
        if (first) {
            tint.OnComplete([self] {
                if (!self) return;
                self->_isDragging = true;
                self->ResetBrush();
            });
            first = false;
        }
    }
    if (first) {
        // Nothing to tint: go home anyway, or the hand and the input would stay taken.
        engine::Log::Error("[MakeupBrushObject] the face has no target sprites for this substage");
        ResetBrush();
    }
}

// ---------------------------------------------------------------------------------------------------
// Return

void MakeupBrushObject::ResetVariables() {
    IsPulling = false;
    // The old parent must be back before ResetBrush starts its local moves, because _initialPos is
    // measured in that parent's space.
    GetNode()->SetParent(_initialParent.Get(), true);
    MakeupServices::MakeupCamera(true);
    Tween::DelayedCall(
        UnlockInputDelay, [] { MakeupServices::UnlockInput(); }, true)
        .SetTarget(this);
    _isDragging = false;
    if (SelfRigidbody) SelfRigidbody->SetIsKinematic(true);
}

void MakeupBrushObject::ResetBrush() {
    // Blocks new picks during the flight home; the back callback clears it ResettingHold seconds
    // after arrival.
    _isResetting = true;
    _collisionTween.Kill();
    ResetVariables();
    resetZoneDelay.Kill();
    if (ResetPosCollider) ResetPosCollider->SetEnabled(false);
    const DefaultTween& reset = MakeupServices::Vars().ResetTween;
    Node* node = GetNode();
    // Ends any move still running on the node, such as the one Shake starts, so it cannot compete
    // with the way home. The unlock delay is targeted at the brush itself, not at this node.
    engine::TweenManager::KillTarget(node);
    Tween::LocalMoveTo(node, _initialPos, reset.Duration).SetEase(reset.Ease);
    Tween::LocalRotateTo(node, glm::vec3(0), reset.Duration).SetEase(reset.Ease);
    if (Node* pivot = BrushPivot.Get()) Tween::LocalRotateTo(pivot, glm::vec3(0), reset.Duration).SetEase(reset.Ease);
    Handle<MakeupBrushObject> self(this);
    // Runs when the flight is over: only then does the brush become touchable again, its body stop
    // being kinematic and the hand get released.
    auto back = [self] {
        if (!self) return;
        Tween::DelayedCall(
            ResettingHold,
            [self] {
                if (self) self->_isResetting = false;
            },
            true)
            .SetTarget(self.Get());
        MakeupTargets::OnObjectReleased.Raise();
        if (self->SelfCollider) self->SelfCollider->SetEnabled(true);
        if (self->SelfRigidbody) self->SelfRigidbody->SetIsKinematic(false);
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
    };
    if (Node* head = Base.Get()) {
        engine::TweenManager::KillTarget(head);
        glm::vec3 rest = head->LocalPosition();
        // The head returns to x and z 0 but keeps its y, since the shake moved it along x only.
        Tween::LocalMoveTo(head, {0, rest.y, 0}, reset.Duration).SetEase(reset.Ease);
        Tween::LocalRotateTo(head, glm::vec3(0), reset.Duration).SetEase(reset.Ease).OnComplete(back);
    } else {
        // With no head to carry the callback, a delay of the same length makes the ending happen
        // at the same time.
        Tween::DelayedCall(reset.Duration, back).SetTarget(this);
    }
}

void MakeupBrushObject::OnPageRotateStarted() {
    // Only a fetch in progress is cancelled; a brush already being dragged is left alone.
    if (!IsPulling) return;
    // The fetch's tweens must stop before the state is reset, or they would go on moving a brush
    // that is no longer being fetched.
    engine::TweenManager::KillTarget(GetNode());
    if (Base) engine::TweenManager::KillTarget(Base.Get());
    if (BrushPivot) engine::TweenManager::KillTarget(BrushPivot.Get());
    ResetVariables();
    if (SelfCollider) SelfCollider->SetEnabled(true);  // the cancelled fetch had switched it off
    const DefaultTween& reset = MakeupServices::Vars().ResetTween;
    if (Node* pivot = BrushPivot.Get()) Tween::LocalRotateTo(pivot, glm::vec3(0), reset.Duration).SetEase(reset.Ease);
    if (auto* hands = HandController::Instance()) hands->ResetHands();
}
