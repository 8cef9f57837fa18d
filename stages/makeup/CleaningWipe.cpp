/*
 * Runs the face wipe from first contact to undo. Both colliders go off on enable, and the
 * freckles-cleaned event turns the second one on and activates the object. Contact with a
 * "TargetPos" collider must then last for the collision delay before the wipe moves itself onto
 * the face, has MakeupTargets undo its latest substage, shakes and resets. IsShaking covers that
 * whole stretch.
 */
#include "stages/makeup/CleaningWipe.h"

#include "engine/tween/Sequence.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void CleaningWipe::OnEnable() {
    HandDraggableObject::OnEnable();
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
    if (!other.GetNode()->CompareTag("TargetPos")) return;
    auto* targets = other.GetNode()->GetComponentInParent<MakeupTargets>();
    if (!targets) return;
    Handle<CleaningWipe> self(this);
    Handle<MakeupTargets> touched(targets);
    // A fresh contact restarts the wait, so at most one clean is pending; leaving the face cancels
    // it.
    DelayedCollision.Kill();
    DelayedCollision = Tween::DelayedCall(
                           MakeupServices::Dragging().CollisionDelay,
                           [self, touched] {
                               if (self) self->Clean(touched);
                           },
                           true)
                           .SetTarget(this);
}

void CleaningWipe::OnTriggerExit(engine::Collider& other) {
    HandDraggableObject::OnTriggerExit(other);
    if (other.GetNode()->CompareTag("TargetPos")) DelayedCollision.Kill();
}

void CleaningWipe::Clean(Handle<MakeupTargets> touched) {
    // Checked again because the delay has passed since the contact: the wipe may have been let go
    // meanwhile, or a clean may already be running.
    if (!touched || !IsDragged || IsShaking) return;
    if (_smokeTrail) _smokeTrail->Play();
    IsShaking = true;  // from the approach on, so the finger cannot pull it off the face mid-way
    Handle<CleaningWipe> self(this);
    Tween::MoveTo(Pivot(), touched->GetNode()->Position(), ApproachSeconds).OnComplete([self, touched] {
        if (!self) return;
        // Called on arrival and before the shake, so the makeup comes off while the wipe is moving
        // over it.
        if (touched) touched->StartToClean();
        const MakeupVars& vars = MakeupServices::Vars();
        Node* p = self->Pivot();
        float x0 = p->LocalPosition().x;
        float d = vars.ShakeTween.Duration;
        float s = vars.ShakeTween.Strength;
        // With x0 = 2 and s = 0.5 the pivot goes to 2.5, then to 1.5, and Yoyo plays alternate
        // loops backwards. The two moves follow one another, so one loop lasts 2 x d.
        engine::Sequence::Create()
            .Append(Tween::LocalMoveAxisTo(p, engine::Axis::X, x0 + s, d))
            .Append(Tween::LocalMoveAxisTo(p, engine::Axis::X, x0 - s, d))
            .SetLoops(vars.ShakeLoopAmount, engine::LoopType::Yoyo)
            .SetTarget(self.Get())
            .OnComplete([self] {
                if (!self) return;
                self->IsShaking = false;
                if (self->_smokeTrail) self->_smokeTrail->Stop();
                self->ResetObject(true, true);
            });
    });
}
