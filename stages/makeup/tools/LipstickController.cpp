/*
 * Adds a cap and a fixed colour to the brush behaviour. A press goes through the base class's
 * fetch, and only if that succeeds does the lipstick announce itself on a shared event. Every
 * enabled lipstick hears that event: the picked one ignores it, and the others close their caps
 * and become touchable again. While a lipstick is held or on its way home, presses on it are
 * refused.
 */
#include "stages/makeup/tools/LipstickController.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/TweenManager.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/StageMakeup.h"

using engine::Handle;
using engine::Tween;

void LipstickController::OnEnable() {
    MakeupBrushObject::OnEnable();
    lipstickSelected =
        StageMakeup::OnLipstickSelected.Subscribe(engine::Bind(this, &LipstickController::OnOtherSelected));
}

void LipstickController::OnDisable() {
    // Released before the base class disables, in the reverse order of OnEnable.
    lipstickSelected = {};
    MakeupBrushObject::OnDisable();
}

void LipstickController::OnPointerDown(engine::PointerEventData&) {
    if (MakeupServices::IsInputLocked() || _isDragging || _isResetting) return;
    OnMouseDownApproved();
}

void LipstickController::OnMouseDownApproved() {
    MakeupBrushObject::OnMouseDownApproved();
    // The base method leaves IsPulling false when it finds no hands. Without this check the cap
    // would open and the others would close for a lipstick that never moves.
    if (!IsPulling) return;  // no hands to fetch it
    StageMakeup::OnProductSelected.Raise();
    StageMakeup::OnLipstickSelected.Raise(this);
    if (engine::Node* cap = _lipstickTop.Get()) {
        // A closing move may still be running on this cap; left alive, it would pull against the
        // opening one.
        engine::TweenManager::KillTarget(cap);
        // With no open position wired, the target is the cap's present place, so the tween runs
        // without moving it.
        glm::vec3 open = _lipstickTopTargetPos ? _lipstickTopTargetPos->LocalPosition() : cap->LocalPosition();
        Tween::LocalMoveTo(cap, open, CapSeconds).SetEase(engine::Ease::OutBack);
    }
}

void LipstickController::OnOtherSelected(LipstickController* picked) {
    if (picked == this) return;
    _isDragging = false;
    engine::Node* cap = _lipstickTop.Get();
    if (!cap) {
        // Without a cap there is no move to wait for, so the collider comes back at once.
        if (SelfCollider) SelfCollider->SetEnabled(true);
        return;
    }
    engine::TweenManager::KillTarget(cap);
    glm::vec3 closed = _lipstickTopInitialPos ? _lipstickTopInitialPos->LocalPosition() : cap->LocalPosition();
    Handle<LipstickController> self(this);
    Tween::LocalMoveTo(cap, closed, CapSeconds).SetEase(engine::Ease::InBack).OnComplete([self] {
        // With a cap, the lipstick can be touched again only when the closing move has finished,
        // CapSeconds later.
        if (self && self->SelfCollider) self->SelfCollider->SetEnabled(true);
    });
}

void LipstickController::InitColors(int index) {
    const auto& list = MakeupServices::Data().LipstickDatas;
    // With 8 entries, 7 is the last valid index; 8 returns with the old colours and _index kept.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("[LipstickController] no LipstickDatas entry " + std::to_string(index));
        return;
    }
    _index = index;
    _lipstickData = list[static_cast<size_t>(index)];
    for (auto& detail : _mainDetails)
        if (detail) detail->SetColor(_lipstickData.MainColor);
    if (_heartImage) _heartImage->SetColor(_lipstickData.SecondaryColor);
}

void LipstickController::Init(int, bool isLocked) {
    if (!isLocked) {
        if (_secondaryCollider) _secondaryCollider->SetEnabled(true);
        if (SelfCollider) SelfCollider->SetEnabled(true);
    }
    if (isLocked && SelfRigidbody) SelfRigidbody->SetIsKinematic(true);
}

// Takes the lipstick out of play by switching off both colliders and making its body kinematic.
// The cap is not moved here.
void LipstickController::CloseLipstick() {
    if (SelfCollider) SelfCollider->SetEnabled(false);
    if (SelfRigidbody) SelfRigidbody->SetIsKinematic(true);
    if (_secondaryCollider) _secondaryCollider->SetEnabled(false);
}
