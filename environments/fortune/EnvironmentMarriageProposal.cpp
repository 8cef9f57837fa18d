/*
 * Chains the scene through callbacks: a group of bubbles or a move starts the next step when it
 * ends, with short delays between. Proposed is where the chain splits, into one timer for the
 * answer and one for the fireworks; the answer's branch alone leads on to the kiss and the next
 * button.
 */
#include "environments/fortune/EnvironmentMarriageProposal.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "stages/selection/DogWof.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void EnvironmentMarriageProposal::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentMarriageProposal> self(this);
    PopupSpawner::Play(_beforeFireworks.Get(), [self] {
        if (!self) return;
        Tween::DelayedCall(KneelDelay, [self] {
            if (self)
                self->MoveJames(self->_jamesKneelPos.Get(), engine::Bind(self, &EnvironmentMarriageProposal::Kneeled));
        }).SetTarget(self.Get());
    });
}

void EnvironmentMarriageProposal::MoveJames(Node* pose, std::function<void()> arrived) {
    Node* james = _james.Get();
    if (!james || !pose) {
        // Without James or a pose the callback still comes after the move's duration, so the later
        // steps keep their timing.
        Tween::DelayedCall(_jamesMoveTween.Duration, std::move(arrived)).SetTarget(this);
        return;
    }
    // Rotation and position run side by side with the same duration and ease; the position tween
    // alone carries the callback, so arrived is not called twice.
    Tween::RotateTo(james, pose->EulerAngles(), _jamesMoveTween.Duration).SetEase(_jamesMoveTween.Ease);
    Tween::MoveTo(james, pose->Position(), _jamesMoveTween.Duration)
        .SetEase(_jamesMoveTween.Ease)
        .OnComplete(std::move(arrived));
}

void EnvironmentMarriageProposal::Kneeled() {
    if (Node* zoom = _zoomPos.Get()) FocusToZone(zoom);
    engine::CallAfter(*this, ProposalDelay, [](EnvironmentMarriageProposal& self) {
        PopupSpawner::Play(self._proposal.Get(), engine::Bind(&self, &EnvironmentMarriageProposal::Proposed));
    });
}

void EnvironmentMarriageProposal::Proposed() {
    if (Node* ring = _ring.Get()) BraloExtensions::ScaleUp(ring);
    engine::CallAfter(*this, AnswerDelay, [](EnvironmentMarriageProposal& self) {
        PopupSpawner::Play(self._proposalSecondPhase.Get(),
                           engine::Bind(&self, &EnvironmentMarriageProposal::Answered));
    });
    engine::CallAfter(*this, FireworksDelay, [](EnvironmentMarriageProposal& self) {
        if (auto* fireworks = self._fireworks.Get()) fireworks->Play();
        if (auto* yes = self._yesTexts.Get()) yes->Wof();
    });
}

void EnvironmentMarriageProposal::Answered() {
    DisableFocusCam();
    if (Node* ring = _ring.Get(); ring && _ringTargetPos) {
        // The parent changes first, because the jump ends at local zero, which has to mean the
        // target's own place.
        ring->SetParent(_ringTargetPos.Get(), true);
        Tween::LocalJumpTo(ring, glm::vec3(0), 1, 1, RingJumpSeconds);
    }
    Handle<EnvironmentMarriageProposal> self(this);
    // At the default 0.5 s James sets off while the ring, 0.75 s in the air, still has 0.25 s to
    // go; his 1 s move then brings the hearts 1.5 s after the answer closes.
    Tween::DelayedCall(_fireworkDelay, [self] {
        if (self)
            self->MoveJames(self->_jamesKissPos.Get(), [self] {
                if (!self) return;
                if (auto* hearts = self->_hearts.Get()) hearts->Play();
                self->ActivateNextButtonAutoDelay();
            });
    }).SetTarget(this);
}
