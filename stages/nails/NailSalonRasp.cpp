/*
 * Runs the filing as a chain of tweens. StartToClean moves the pivot to pose 0, then ShakeTwen,
 * SecondPosClean and ThirdPosClean each run Strokes, whose completion starts the next step.
 * IsShaking stays set from the first stroke until the file is sent home, which blocks a second
 * start.
 */
#include "stages/nails/NailSalonRasp.h"

#include "engine/core/common/Log.h"
#include "engine/tween/Sequence.h"
#include "stages/nails/NailSalonHand.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

namespace {
Node* Pose(engine::Collider& hand, int index) {
    auto* nails = hand.GetNode()->GetComponent<NailSalonHand>();
    if (!nails || index >= static_cast<int>(nails->RaspUsagePoses.size())) return nullptr;
    return nails->RaspUsagePoses[static_cast<size_t>(index)].Get();
}
}  // namespace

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
    // x0 is read afresh for each pose, so the strokes centre on where the pivot now is: x0 = 1 and
    // a Strength of 0.2 give 1.2, 0.8, 1.2, 0.8.
    float x0 = pivot->LocalPosition().x, s = vars.ShakeTween.Strength, d = vars.ShakeTween.Duration;
    auto sequence = engine::Sequence::Create();
    for (int i = 0; i < StrokesPerPose; ++i)
        sequence.Append(Tween::LocalMoveAxisTo(pivot, engine::Axis::X, i % 2 == 0 ? x0 + s : x0 - s, d));
    // pose is the one to move to after these strokes; for -1, or a pose the hand lacks, the pivot
    // turns back to zero instead and the chain still goes on.
    if (Node* next = pose >= 0 ? Pose(other, pose) : nullptr) {
        sequence.Append(Tween::MoveTo(pivot, next->Position(), BetweenPosesSeconds))
            .Join(Tween::RotateTo(pivot, next->EulerAngles(), BetweenPosesSeconds));
    } else {
        sequence.Append(Tween::LocalRotateTo(pivot, glm::vec3(0), BetweenPosesSeconds));
    }
    Handle<NailSalonRasp> self(this);
    Handle<engine::Collider> hand(&other);
    sequence.SetTarget(pivot).OnComplete([self, hand, then] {
        // If the hand was destroyed during the strokes, the chain ends here: the file goes home
        // without being marked used, so no completion is reported.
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
        // Marked before the reset because OnResetted reads the flag to choose between the
        // completion event and the hint.
        rasp.MarkUsed();
        rasp.IsShaking = false;
        rasp.ResetObject(true, true);
    });
}
