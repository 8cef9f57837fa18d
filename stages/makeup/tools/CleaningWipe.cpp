/*
 * Runs the cleaning wipe from its locked start to its return. It stays untouchable until the
 * freckles-cleaned event switches its colliders on. After that, resting on the face starts a
 * delay, the delay calls Clean, and Clean chains an approach, a shake and the reset, each step
 * started when the one before it completes.
 */
#include "stages/makeup/tools/CleaningWipe.h"

#include "engine/core/Bind.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"
#include "stages/makeup/tools/FaceToolMoves.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void CleaningWipe::OnEnable() {
    HandDraggableObject::OnEnable();
    // Switched off after the base class has run, so nothing it does on enabling can leave the wipe
    // usable early.
    if (_secondaryCollider) _secondaryCollider->SetEnabled(false);
    if (SelfCollider) SelfCollider->SetEnabled(false);
    Handle<CleaningWipe> self(this);
    frecklesCleaned = StageMakeup::OnFrecklesCleaned.Subscribe([self] {
        if (!self) return;
        if (self->_secondaryCollider) self->_secondaryCollider->SetEnabled(true);
        self->ActivateObject();
    });
}

void CleaningWipe::OnDisable() {
    // Dropping the subscription here pairs with OnEnable, so a wipe that is enabled again answers
    // the event once.
    frecklesCleaned = {};
    HandDraggableObject::OnDisable();
}

void CleaningWipe::OnRightHandBringed() {
    HandDraggableObject::OnRightHandBringed();
    const DefaultTween& fade = MakeupServices::Tweens().DefaultFadeTween;
    if (_wipe) Tween::ScaleTo(_wipe, 1.0f, fade.Duration).SetEase(fade.Ease);
}

void CleaningWipe::OnResetted(bool isHandRelease) {
    HandDraggableObject::OnResetted(isHandRelease);
    const DefaultTween& fade = MakeupServices::Tweens().DefaultFadeTween;
    if (_wipe) Tween::ScaleTo(_wipe, 0.0f, fade.Duration).SetEase(fade.Ease);
}

void CleaningWipe::OnTriggerEnter(engine::Collider& other) {
    HandDraggableObject::OnTriggerEnter(other);
    FaceToolMoves::OnFaceEntered(DelayedCollision, *this, other, engine::Bind(this, &CleaningWipe::Clean));
}

void CleaningWipe::OnTriggerExit(engine::Collider& other) {
    HandDraggableObject::OnTriggerExit(other);
    FaceToolMoves::OnFaceLeft(DelayedCollision, other);
}

void CleaningWipe::Clean(Handle<MakeupTargets> touched) {
    // The delay may end after the wipe was let go or while a shake is running, so both are checked
    // again here.
    if (!touched || !IsDragged || IsShaking) return;
    if (_smokeTrail) _smokeTrail->Play();
    IsShaking = true;  // from the approach on, so the finger cannot pull it off the face mid-way
    Handle<CleaningWipe> self(this);
    Tween::MoveTo(Pivot(), touched->GetNode()->Position(), ApproachSeconds).OnComplete([self, touched] {
        if (!self) return;
        // The undo starts together with the shake; if the face has gone by now, the wipe still
        // shakes and goes home.
        if (touched) touched->StartToClean();
        FaceToolMoves::Shake(self->Pivot(), *self).OnComplete([self] {
            if (!self) return;
            // Cleared before the reset, so the next use is not turned away by the check at the top
            // of Clean.
            self->IsShaking = false;
            if (self->_smokeTrail) self->_smokeTrail->Stop();
            self->ResetObject(true, true);
        });
    });
}
