#pragma once
// The prom's first stage: bubbles, James walks in (12 loops over BoyMoveTween.Duration x 1.2), turns
// upright, more bubbles, done.
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/DollMover.h"
#include "environments/prom/PromStageBase.h"
#include "levelflow/helpers/PopupSpawner.h"

class PromFirstStage final : public PromStageBase {
public:
    static constexpr int WalkLoops = 12;
    static constexpr float WalkStretch = 1.2f;  // times BoyMoveTween.Duration
    static constexpr float SettleSeconds = 0.15f;

    // Template data
    engine::Handle<PopupSpawner> _popupSpawnerFirst;
    engine::Handle<PopupSpawner> _popupSpawnerSecond;
    engine::Handle<DollMover> _james;
    engine::Handle<engine::Node> _jamesTargetPos;

    void ActivateStage() override;

private:
    void WalkIn();
    void Arrived();
};
