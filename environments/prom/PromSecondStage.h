#pragma once
// The prom's second stage: the boy is armed; the prom dresses him; then bubbles, Sharon walks in
// (10 loops over BoyMoveTween, 0.25 s after them), more bubbles after their 0.5 s lead-in, done.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/DollMover.h"
#include "environments/prom/PromStageBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class PromBoyTapInteraction;

class PromSecondStage final : public PromStageBase {
public:
    static constexpr int WalkLoops = 10;
    static constexpr float WalkDelay = 0.25f;

    // Template data
    engine::Handle<PromBoyTapInteraction> _promBoy;
    engine::Handle<PopupSpawner> _popupSpawnerFirst;
    engine::Handle<PopupSpawner> _popupSpawnerSecond;
    engine::Handle<DollMover> _sharon;
    engine::Handle<engine::Node> _sharonTargetPos;

    void ActivateStage() override;
    void ContinueStage() override;

private:
    void WalkIn();
};
