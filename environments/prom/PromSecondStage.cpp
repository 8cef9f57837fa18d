/*
 * Splits the stage in two: activation arms the boy and stops, and the rest waits for
 * ContinueStage, which the prom calls when a dressing returns. From there bubbles, walk and
 * completion follow as callbacks, and a missing spawner or walker is skipped by calling the next
 * one directly.
 */
#include "environments/prom/PromSecondStage.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromWalks.h"

using engine::Handle;

void PromSecondStage::ActivateStage() {
    if (auto* boy = _promBoy.Get()) boy->ActivateInteraction();
}

void PromSecondStage::ContinueStage() {
    Handle<PromSecondStage> self(this);
    auto walk = [self] {
        if (self)
            engine::Tween::DelayedCall(WalkDelay, engine::Bind(self, &PromSecondStage::WalkIn)).SetTarget(self.Get());
    };
    if (auto* bubbles = _popupSpawnerFirst.Get())
        bubbles->SpawnPopups(walk, false);
    else
        walk();
}

void PromSecondStage::WalkIn() {
    Handle<PromSecondStage> self(this);
    auto arrived = [self] {
        // The walk's end may come after the stage is gone, hence the test.
        if (!self) return;
        auto done = engine::Bind(self, &PromSecondStage::CompleteStage);
        if (auto* bubbles = self->_popupSpawnerSecond.Get())
            bubbles->SpawnPopups(done, true);
        else
            done();
    };
    if (DollMover* sharon = _sharon.Get())
        sharon->MoveCharacter(_sharonTargetPos.Get(), PromWalks::Walk(WalkLoops, PromWalks::BoyMoveTween()), arrived);
    else
        arrived();
}
