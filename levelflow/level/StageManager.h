#pragma once
// The level's progress bar: one completed mark pops in per stage change, in order, until every mark
// shows. Nothing sets it back between levels.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/SceneSingleton.h"

class StageManager final : public TulvoSDK::SceneSingleton<StageManager> {
public:
    // Scene wiring
    std::vector<engine::Handle<engine::Node>> _stageParents;      // one group per stage of the bar
    std::vector<engine::Handle<engine::Image>> _completedImages;  // one mark per stage, shown in order
    engine::Handle<engine::CanvasGroup> _base;                    // the whole bar

    // Queries
    int ActiveStageMark() const { return _activeStage; }  // index of the next mark to show

    // Commands
    void ActivateStages(int stageIndex);  // groups below stageIndex shown, every mark at scale 0
    void FadeInBar();                     // alpha 0 to 1 over Tweens.DefaultFadeTween

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowNextMark();

    int _activeStage = 0;
    engine::Subscription stageChanged;
};
