/*
 * A tap opens a rewarded video, the played video starts a star flight, and the arrival of the
 * stars starts the snapshot and the delayed stage completion, each step handing over through a
 * callback. Two flags hold the chain to one run: videoAsked covers a pending video, claimed lasts
 * from the payment until the next OnEnable. The next button is checked at the tap and again after
 * the video, since it may be tapped in between.
 */
#include "meta/rewards/ClaimRV.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/routine/Routines.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/buttons/StarController.h"
#include "levelflow/level/LevelManager.h"
#include "shell/ad/AD.h"

using engine::Handle;
using engine::Log;

void ClaimRV::OnEnable() {
    claimed = false;
    videoAsked = false;
    // Beside a button that still leads to a second place the claim would end the level too early.
    auto* button = _nextStageButton.Get();
    bool offered = !button || !button->_hasSecond;
    if (auto* collider = _boxCollider.Get()) collider->SetEnabled(offered);
    if (auto* sprite = _spriteRenderer.Get()) {
        sprite->SetColor({1, 1, 1, 1});
        sprite->SetEnabled(offered);
    }
}

bool ClaimRV::NextButtonTaken() const {
    auto* button = _nextStageButton.Get();
    return button && button->HasBeenTapped();
}

void ClaimRV::OnPointerDown(engine::PointerEventData&) {
    auto* level = LevelManager::Instance();
    auto* button = _nextStageButton.Get();
    if (claimed || videoAsked || (level && level->IsInputLocked) || NextButtonTaken()) return;
    if (button && !button->IsOpen()) return;  // the stage is not ready to pass yet
    videoAsked = true;
    Handle<ClaimRV> self(this);
    // Serves as both remaining callbacks: either one lets a later tap ask for a video again. The
    // handle is tested because the component may be gone by then.
    auto again = [self] {
        if (self) self->videoAsked = false;
    };
    Kesh::AD::OpenVideo(VideoPlacement, engine::Bind(self, &ClaimRV::OnVideoPlayed), again, again);
}

void ClaimRV::OnVideoPlayed() {
    videoAsked = false;
    if (claimed) return;
    if (NextButtonTaken()) {
        Log::Warning("[ClaimRV] the next button has already ended the level: the claim pays nothing");
        return;
    }
    // Set before the flight begins, so a second played callback returns above and cannot pay
    // twice.
    claimed = true;
    if (auto* button = _nextStageButton.Get()) button->CloseButton();
    if (auto* collider = _boxCollider.Get()) collider->SetEnabled(false);
    auto* config = TulvoSDK::GameConfig::Instance();
    if (auto* sprite = _spriteRenderer.Get())
        sprite->SetColor(config ? config->Game.NextButtonClosedColor : engine::Color{0.6f, 0.6f, 0.6f, 1});
    // A level reward of 50 sends 3 * 50 = 150. Without a config the amount is 0, but the flight
    // still runs because its arrival ends the level.
    int reward = RewardMultiplier * (config ? config->Game.LevelRewardAmount : 0);
    auto arrived = engine::Bind(this, &ClaimRV::OnStarsArrived);
    if (auto* stars = StarController::Instance())
        stars->MoveStars(_spriteIcon ? _spriteIcon.Get() : GetNode(), reward, arrived);
    else
        arrived();
}

void ClaimRV::OnStarsArrived() {
    if (IsActiveAndEnabled()) engine::StartRoutine(*this, CaptureRoutine(Handle<ClaimRV>(this)));
    Handle<NextStageButton> button = _nextStageButton;
    // Captures the button's handle and not this component, so the completion does not depend on
    // the claim still being there.
    engine::Tween::DelayedCall(CompleteDelay, [button] {
        if (auto* stars = StarController::Instance()) stars->IsStarsLocked = true;
        if (button) button->GetNode()->SetActive(false);
        if (auto* level = LevelManager::Instance()) level->CompleteStage(eCompleteRequest::Internal);
    });
}

engine::Routine ClaimRV::CaptureRoutine(Handle<ClaimRV>) {
    OnCaptureClick.Raise();
    // The two frames give listeners of the event time to change the picture. At 60 frames a second
    // that is about 0.03 s, well before the completion at 0.75 s.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    if (auto* level = LevelManager::Instance()) level->Capture();
}
