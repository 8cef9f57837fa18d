/*
 * Runs the foundation sponge, from its hints to its single use on the face. Contact with the face
 * starts a delay that ends in Clean, which moves the sponge on, wipes the freckles, shakes and
 * resets. The cleaned flag then decides what OnResetted does: offer the sponge again, or retire it
 * and raise the event that other tools wait for.
 */
#include "stages/makeup/tools/FoundationController.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "stages/hands/SpriteBlinker.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"
#include "stages/makeup/tools/FaceToolMoves.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void FoundationController::OnEnable() {
    HandDraggableObject::OnEnable();
    Handle<FoundationController> self(this);
    bookAppeared = StageMakeup::OnBottomBookAppeared.Subscribe([self] {
        if (!self) return;
        Tween::DelayedCall(
            HintDelay,
            [self] {
                // The sponge can be retired or destroyed during the wait, and a hint must not
                // point at it then.
                if (self && self->Enabled()) MakeupServices::TapHint(self->GetNode());
            },
            true)
            .SetTarget(self.Get());
    });
}

void FoundationController::OnDisable() {
    bookAppeared = {};
    HandDraggableObject::OnDisable();
}

void FoundationController::OnPointerDown(engine::PointerEventData& data) {
    HandDraggableObject::OnPointerDown(data);
    // IsPulling is read after the base call because that call decides whether the press starts a
    // pull. The tap hint then gives way to the drag hint.
    if (!IsPulling) return;  // the press was not taken
    MakeupServices::CloseHint();
    MakeupServices::DragHint(GetNode(), _targetPos.Get());
}

void FoundationController::OnTriggerEnter(engine::Collider& other) {
    HandDraggableObject::OnTriggerEnter(other);
    FaceToolMoves::OnFaceEntered(DelayedCollision, *this, other, engine::Bind(this, &FoundationController::Clean));
}

void FoundationController::OnTriggerExit(engine::Collider& other) {
    HandDraggableObject::OnTriggerExit(other);
    FaceToolMoves::OnFaceLeft(DelayedCollision, other);
}

void FoundationController::Clean(Handle<MakeupTargets> touched) {
    // Checked when the delay ends, not at contact, since the sponge may have been released
    // meanwhile. The cleaned test keeps the freckles from being wiped twice.
    if (!touched || !IsDragged || IsShaking || cleaned) return;
    MakeupServices::CloseHint();
    IsShaking = true;  // from the approach on, so the finger cannot pull it off the face mid-way
    Node* pivot = Pivot();
    Handle<FoundationController> self(this);
    // The sponge stops half a unit short of the face in z: a face at z 2 gives a stop at 1.5.
    glm::vec3 onFace = touched->GetNode()->Position() - glm::vec3(0, 0, 0.5f);
    Tween::MoveTo(pivot, onFace, ApproachSeconds).OnComplete([self, touched] {
        if (!self) return;
        // Set on arrival, before the shake and the reset, because OnResetted reads it to tell a
        // used sponge from one put back unused.
        self->cleaned = true;
        if (self->SelfCollider) self->SelfCollider->SetEnabled(false);
        if (self->_selfCollider) self->_selfCollider->SetEnabled(false);
        if (touched) touched->CleanFreckles();
        FaceToolMoves::Shake(self->Pivot(), *self)
            .OnComplete(engine::Bind(self, &FoundationController::ResetObject, true, true));
    });
}

void FoundationController::OnResetted(bool isHandRelease) {
    HandDraggableObject::OnResetted(isHandRelease);
    if (!cleaned) {
        // Put back unused: the freckles are still there, so the sponge stays the tool to take.
        if (SelfCollider) SelfCollider->SetEnabled(true);
        return;
    }
    // The retirement waits one default fade, so the changes below come after the reset's own fade
    // time. The event goes out before the sponge disables itself.
    engine::CallAfter(
        *this, MakeupServices::Tweens().DefaultFadeTween.Duration,
        [](FoundationController& self) {
            if (self.Blinker) self.Blinker->SetEnabled(false);  // its loop would bring the alpha back
            if (self._selfImage) self._selfImage->SetColor({1, 1, 1, UsedAlpha});
            StageMakeup::OnFrecklesCleaned.Raise();
            self.SetEnabled(false);
        },
        true);
}
