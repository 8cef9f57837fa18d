/*
 * Runs the stage as a chain of callbacks: first bubbles, walk, second bubbles, completion. A
 * missing spawner or walker is stepped over by calling the next link directly, so the stage still
 * completes.
 */
#include "environments/prom/PromFirstStage.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "environments/prom/PromWalks.h"

using engine::Handle;

void PromFirstStage::ActivateStage() {
    auto walk = engine::Bind(this, &PromFirstStage::WalkIn);
    if (auto* bubbles = _popupSpawnerFirst.Get())
        bubbles->SpawnPopups(walk, false);
    else
        walk();
}

void PromFirstStage::WalkIn() {
    DollMover* james = _james.Get();
    if (!james) {
        Arrived();
        return;
    }
    DefaultTween move = PromWalks::BoyMoveTween();
    move.Duration *= WalkStretch;
    james->MoveCharacter(_jamesTargetPos.Get(), PromWalks::Walk(WalkLoops, move),
                         engine::Bind(this, &PromFirstStage::Arrived));
}

void PromFirstStage::Arrived() {
    // The first child is turned, not the moved node itself; the bubbles below don't wait for the
    // turn.
    if (DollMover* james = _james.Get(); james && james->GetNode()->ChildCount() > 0)
        engine::Tween::LocalRotateTo(james->GetNode()->Child(0), glm::vec3(0), SettleSeconds).SetTarget(this);
    auto done = engine::Bind(this, &PromFirstStage::CompleteStage);
    if (auto* bubbles = _popupSpawnerSecond.Get())
        bubbles->SpawnPopups(done, false);
    else
        done();
}
