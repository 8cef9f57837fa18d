/*
 * Adds the makeup part to a piece carried by the right hand. The hand's arrival raises the
 * sprite's order and announces the selection; touching a TargetPos collider under a MakeupTargets
 * node then starts the snap. The snap's end raises OnObjectPlaced, hides the picture and frees the
 * hand.
 */
#include "stages/makeup/tools/MakeupDraggableObject.h"

#include "stages/hands/HandController.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/MakeupTargets.h"
#include "stages/makeup/StageMakeup.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void MakeupDraggableObject::OnRightHandBringed() {
    HandDraggableObject::OnRightHandBringed();
    // The old order is kept because contact with the face puts it back before the snap.
    if (SpriteImage) {
        previousSortingOrder = SpriteImage->SortingOrder();
        SpriteImage->SetSortingOrder(CarriedSortingOrder);
    }
    StageMakeup::OnProductSelected.Raise();
}

void MakeupDraggableObject::OnTriggerEnter(engine::Collider& other) {
    HandDraggableObject::OnTriggerEnter(other);
    if (!other.GetNode()->CompareTag("TargetPos") || IsPlaced || !IsDragged) return;
    auto* targets = other.GetNode()->GetComponentInParent<MakeupTargets>();
    if (!targets) return;
    if (SpriteImage) SpriteImage->SetSortingOrder(previousSortingOrder);
    std::vector<Node*> spots = targets->GetTarget();
    if (spots.empty() || !spots.front()) {
        engine::Log::Error("[MakeupDraggableObject] the face has no target for " + GetNode()->Name() +
                           "; it goes back");
        ResetObject(true, true);
        return;
    }
    // IsPlaced is set before the tween starts, so another contact during the snap fails the test
    // at the top.
    IsDragging = false;
    IsPlaced = true;
    if (SelfCollider) SelfCollider->SetEnabled(false);
    if (_secondCollider) _secondCollider->SetEnabled(false);
    if (SelfRB) SelfRB->SetIsKinematic(true);
    const DefaultTween& snap = MakeupServices::Vars().PieceSnapTween;
    Handle<MakeupDraggableObject> self(this);
    Tween::MoveTo(Pivot(), spots.front()->Position(), snap.Duration).SetEase(snap.Ease).OnComplete([self] {
        if (!self) return;
        self->IsPlaced = true;
        MakeupServices::UnlockInput();
        StageMakeup::OnObjectPlaced.Raise(self.Get());
        // The handle is tested again because a listener of OnObjectPlaced may have destroyed the
        // piece.
        if (self && self->ImageTransform) self->ImageTransform->SetActive(false);
        if (auto* hands = HandController::Instance()) hands->ReleaseRightHand();
    });
}

void MakeupDraggableObject::OnResetted(bool isHandRelease) {
    HandDraggableObject::OnResetted(isHandRelease);
    // Undoes the switch-off made at placement, so the piece can be used again.
    if (_secondCollider) _secondCollider->SetEnabled(true);
}
