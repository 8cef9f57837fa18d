#include "stages/nails/NailSalonRasp.h"

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "framework/GameConfig.h"
#include "levelflow/BraloExtensions.h"
#include "stages/nails/NailSalonHand.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {
const TulvoSDK::GameConfig* Config() { return TulvoSDK::GameConfig::Instance(); }
NailSalonVars Vars() { return Config() ? Config()->Environments.NailSalon : NailSalonVars{}; }
float CollisionDelay() {
    return Config() ? Config()->Game.ObjectDraggings.CollisionDelay : ObjectDraggingVars{}.CollisionDelay;
}

Node* Pose(engine::Collider& hand, int index) {
    auto* nails = hand.GetNode()->GetComponent<NailSalonHand>();
    if (!nails || index >= static_cast<int>(nails->RaspUsagePoses.size())) return nullptr;
    return nails->RaspUsagePoses[static_cast<size_t>(index)].Get();
}
}  // namespace

void NailSalonRasp::OnEnable() {
    HandDraggableObject::OnEnable();
    if (auto* c = _secondaryCollider.Get()) c->SetEnabled(true);
    ActivateObject();
}

void NailSalonRasp::OnPointerDown(engine::PointerEventData& data) {
    if (!_isRaspUsed) HandDraggableObject::OnPointerDown(data);
}

void NailSalonRasp::PullUp() {
    HandDraggableObject::PullUp();
    if (Node* hint = _tutorialHand.Get()) BraloExtensions::ScaleDown(hint);
}

void NailSalonRasp::OnTriggerEnter(engine::Collider& other) {
    HandDraggableObject::OnTriggerEnter(other);
    if (_isRaspUsed || IsShaking || !other.GetNode()->CompareTag("TargetPos")) return;
    DelayedCollision.Kill();
    Handle<NailSalonRasp> self(this);
    Handle<engine::Collider> hand(&other);
    DelayedCollision = Tween::DelayedCall(CollisionDelay(), [self, hand] {
        if (self && hand) self->StartToClean(*hand);
    });
}

void NailSalonRasp::OnTriggerExit(engine::Collider& other) {
    HandDraggableObject::OnTriggerExit(other);
    if (other.GetNode()->CompareTag("TargetPos") && DelayedCollision.IsActive()) DelayedCollision.Kill();
}

void NailSalonRasp::StartToClean(engine::Collider& other) {
    if (IsShaking) return;
    Node* pose = Pose(other, 0);
    if (!pose) {
        engine::Log::Error("[NailSalonRasp] the hand has no file poses: the file goes home unused");
        ResetObject(true, true);
        return;
    }
    if (auto* c = SelfCollider.Get()) c->SetEnabled(false);
    Node* pivot = Pivot();
    Handle<NailSalonRasp> self(this);
    Handle<engine::Collider> hand(&other);
    Tween::RotateTo(pivot, pose->EulerAngles(), MoveToPoseSeconds);
    Tween::MoveTo(pivot, pose->Position(), MoveToPoseSeconds).OnComplete([self, hand] {
        if (self && hand) self->ShakeTwen(*hand);
    });
}

void NailSalonRasp::Strokes(engine::Collider& other, int pose,
                            std::function<void(NailSalonRasp&, engine::Collider&)> then) {
    NailSalonVars vars = Vars();
    Node* pivot = Pivot();
    float x0 = pivot->LocalPosition().x, s = vars.ShakeTween.Strength, d = vars.ShakeTween.Duration;
    auto sequence = engine::Sequence::Create();
    for (int i = 0; i < StrokesPerPose; ++i)
        sequence.Append(Tween::LocalMoveAxisTo(pivot, engine::Axis::X, i % 2 == 0 ? x0 + s : x0 - s, d));
    if (Node* next = pose >= 0 ? Pose(other, pose) : nullptr) {
        sequence.Append(Tween::MoveTo(pivot, next->Position(), BetweenPosesSeconds))
            .Join(Tween::RotateTo(pivot, next->EulerAngles(), BetweenPosesSeconds));
    } else {
        sequence.Append(Tween::LocalRotateTo(pivot, glm::vec3(0), BetweenPosesSeconds));
    }
    Handle<NailSalonRasp> self(this);
    Handle<engine::Collider> hand(&other);
    sequence.SetTarget(pivot).OnComplete([self, hand, then] {
        if (self && hand)
            then(*self, *hand);
        else if (self) {
            self->IsShaking = false;
            self->ResetObject(true, true);
        }
    });
}

void NailSalonRasp::ShakeTwen(engine::Collider& other) {
    if (IsShaking) return;
    OnRaspUseStarted.Raise();
    IsShaking = true;
    Strokes(other, 1, [](NailSalonRasp& rasp, engine::Collider& hand) { rasp.SecondPosClean(hand); });
}

void NailSalonRasp::SecondPosClean(engine::Collider& other) {
    Strokes(other, 2, [](NailSalonRasp& rasp, engine::Collider& hand) { rasp.ThirdPosClean(hand); });
}

void NailSalonRasp::ThirdPosClean(engine::Collider& other) {
    Strokes(other, -1, [](NailSalonRasp& rasp, engine::Collider&) {
        rasp._isRaspUsed = true;
        rasp.IsShaking = false;
        rasp.ResetObject(true, true);
    });
}

void NailSalonRasp::OnResetted(bool isHandRelease) {
    HandDraggableObject::OnResetted(isHandRelease);
    if (!_isRaspUsed) {
        if (Node* hint = _tutorialHand.Get()) BraloExtensions::ScaleUp(hint);
        return;
    }
    Tween::DelayedCall(Vars().DelayAfterRasp, [self = Handle<NailSalonRasp>(this)] {
        if (self) OnRaspUseCompleted.Raise();
    });
}
