#include "stages/nails/NailSalonSoap.h"

#include "engine/tween/Sequence.h"
#include "framework/GameConfig.h"
#include "levelflow/BraloExtensions.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {
const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }
NailSalonVars Vars() { return Config() ? Config()->Environments.NailSalon : NailSalonVars{}; }
float CollisionDelay() {
    return Config() ? Config()->Game.ObjectDraggings.CollisionDelay : ObjectDraggingVars{}.CollisionDelay;
}
}  // namespace

void NailSalonSoap::OnEnable() {
    HandDraggableObject::OnEnable();
    if (auto* c = _secondaryCollider.Get()) c->SetEnabled(true);
    ActivateObject();
}

void NailSalonSoap::OnPointerDown(engine::PointerEventData& data) {
    if (!_isSoapUsed) HandDraggableObject::OnPointerDown(data);
}

void NailSalonSoap::PullUp() {
    HandDraggableObject::PullUp();
    if (Node* hint = _tutorialHand.Get()) BraloExtensions::ScaleDown(hint);
}

void NailSalonSoap::OnTriggerEnter(engine::Collider& other) {
    HandDraggableObject::OnTriggerEnter(other);
    if (_isSoapUsed || IsShaking || !other.GetNode()->CompareTag("TargetPos")) return;
    DelayedCollision.Kill();
    Handle<NailSalonSoap> self(this);
    Handle<engine::Collider> hand(&other);
    DelayedCollision = Tween::DelayedCall(CollisionDelay(), [self, hand] {
        if (self && hand) self->StartToClean(*hand);
    });
}

void NailSalonSoap::OnTriggerExit(engine::Collider& other) {
    HandDraggableObject::OnTriggerExit(other);
    if (other.GetNode()->CompareTag("TargetPos") && DelayedCollision.IsActive()) DelayedCollision.Kill();
}

void NailSalonSoap::StartToClean(engine::Collider& other) {
    if (auto* c = SelfCollider.Get()) c->SetEnabled(false);
    Handle<NailSalonSoap> self(this);
    Handle<engine::Collider> hand(&other);
    Tween::MoveTo(Pivot(), other.GetNode()->Position(), MoveToHandSeconds).OnComplete([self, hand] {
        if (self && hand) self->ShakeTwen(*hand);
    });
}

void NailSalonSoap::ShakeTwen(engine::Collider&) {
    if (IsShaking) return;
    if (auto* bubbles = _bubbles.Get()) bubbles->Play();
    IsShaking = true;
    OnSoapCleaningStarted.Raise();
    NailSalonVars vars = Vars();
    Node* pivot = Pivot();
    float x0 = pivot->LocalPosition().x, s = vars.ShakeTween.Strength, d = vars.ShakeTween.Duration;
    Handle<NailSalonSoap> self(this);
    engine::Sequence::Create()
        .Append(Tween::LocalMoveAxisTo(pivot, engine::Axis::X, x0 + s, d))
        .Append(Tween::LocalMoveAxisTo(pivot, engine::Axis::X, x0 - s, d))
        .SetLoops(vars.ShakeLoopAmount, engine::LoopType::Yoyo)
        .SetTarget(pivot)
        .OnComplete([self] {
            if (!self) return;
            self->_isSoapUsed = true;
            if (auto* bubbles = self->_bubbles.Get()) bubbles->Stop();
            self->IsShaking = false;
            self->ResetObject(true, true);
        });
}

void NailSalonSoap::OnResetted(bool isHandRelease) {
    HandDraggableObject::OnResetted(isHandRelease);
    if (!_isSoapUsed) {
        if (Node* hint = _tutorialHand.Get()) BraloExtensions::ScaleUp(hint);
        return;
    }
    Tween::DelayedCall(Vars().DelayAfterRasp, [self = Handle<NailSalonSoap>(this)] {
        if (self) OnSoapCleaningCompleted.Raise();
    });
}
