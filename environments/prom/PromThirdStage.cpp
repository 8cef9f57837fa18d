/*
 * Runs the stage as a chain of callbacks: ContinueStage plays the bubbles, their callback is
 * WalkBack, and Sharon's arrival starts the timer for Gather. Without a spawner or Sharon the next
 * step is called directly, so the stage still completes.
 */
#include "environments/prom/PromThirdStage.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/prom/EnvironmentProm.h"
#include "environments/prom/PromSharonTapInteraction.h"
#include "environments/prom/PromWalks.h"

using engine::Handle;
using engine::Tween;

void PromThirdStage::ActivateStage() {
    if (auto* girl = _promGirl.Get()) girl->ActivateInteraction();
}

void PromThirdStage::ContinueStage() {
    auto back = engine::Bind(this, &PromThirdStage::WalkBack);
    if (auto* bubbles = _popupSpawnerFirst.Get())
        bubbles->SpawnPopups(back, false);
    else
        back();
}

void PromThirdStage::WalkBack() {
    Handle<PromThirdStage> self(this);
    auto arrived = [self] {
        if (self) Tween::DelayedCall(GatherDelay, engine::Bind(self, &PromThirdStage::Gather)).SetTarget(self.Get());
    };
    if (DollMover* sharon = _sharon.Get())
        sharon->MoveCharacter(_sharonInitialPos.Get(), PromWalks::Walk(WalkLoops, PromWalks::BoyMoveTween(), true),
                              arrived);
    else
        arrived();
}

// The completion event goes out before anyone moves. JackDelay counts from this call and not from
// the arrival: with walks of 0.45 s, Jack appears about 0.3 s after they end.
void PromThirdStage::Gather() {
    CompleteStage();
    DefaultTween move{GatherSeconds, PromWalks::BoyMoveTween().Ease};
    if (DollMover* boy = _dollMale.Get())
        boy->MoveCharacter(_dollMaleCenterPos.Get(), PromWalks::Walk(GatherLoops, move, true), {});
    if (DollMover* doll = _doll.Get())
        doll->MoveCharacter(_dollCenterPos.Get(), PromWalks::Walk(GatherLoops, move, true), {});
    engine::CallAfter(*this, JackDelay, [](PromThirdStage& self) {
        // The flag is set before the node is switched on, so code that wakes with Jack already
        // finds it true.
        if (auto* prom = self.GetComponent<EnvironmentProm>()) prom->IsJackActive = true;
        if (auto* jack = self._jack.Get()) jack->SetActive(true);
    });
}
