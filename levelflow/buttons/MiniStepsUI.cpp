/*
 * Counts closed mini-steps from 1 and shows the count as a caption and a row of icons. Level,
 * stage and dressing events drive it through subscriptions held from enable to disable, so nothing
 * is counted while it is disabled. The count itself outlives a disable and goes back to 1 only in
 * ResetSteps.
 */
#include "levelflow/buttons/MiniStepsUI.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "levelflow/level/StageEvents.h"

using engine::Handle;

bool MiniStepsUI::IsProm() {
    auto* level = LevelManager::Instance();
    // With no level manager this answers false, so OnStageChanged hides the base.
    return level && level->ActiveEnvironmentType == eEnvironments::PromNight;
}

void MiniStepsUI::OnEnable() {
    screenClosed =
        MiniStepManager::OnMinistepScreenClosed.Subscribe(engine::Bind(this, &MiniStepsUI::OnMinistepScreenClosed));
    stageChanged = LevelManager::OnStageChanged.Subscribe(engine::Bind(this, &MiniStepsUI::OnStageChanged));
    levelInit = LevelManager::OnLevelInit.Subscribe(engine::Bind(this, &MiniStepsUI::ResetSteps));
    boyDressing = StageEvents::OnStageBoyDressing.Subscribe(engine::Bind(this, &MiniStepsUI::OnDressingStageStarted));
    girlDressing =
        StageEvents::OnStageExtraGirlDressing.Subscribe(engine::Bind(this, &MiniStepsUI::OnDressingStageStarted));
    OnStageChanged();
    SetCaption();
}

void MiniStepsUI::OnDisable() {
    screenClosed = {};
    stageChanged = {};
    levelInit = {};
    boyDressing = {};
    girlDressing = {};
}

void MiniStepsUI::OnMinistepScreenClosed() {
    size_t icon = static_cast<size_t>(_stageIndex - 1);
    // Step 1 uses icon 0. With 3 icons, step 4 would need index 3, so only the warning is logged,
    // yet the count still moves on to 5.
    if (_stageIndex >= 1 && icon < _ministepCompleteIcons.size()) {
        if (auto* node = _ministepCompleteIcons[icon].Get()) node->SetActive(true);
    } else {
        engine::Log::Warning("[MiniStepsUI] no completed icon for step " + std::to_string(_stageIndex));
    }
    ++_stageIndex;
    SetCaption();
}

void MiniStepsUI::OnMinistepScreen() {
    if (IsProm()) BraloExtensions::ScaleUp(_Base.Get());
}

void MiniStepsUI::OnDressingStageStarted() { BraloExtensions::ScaleDown(_Base.Get()); }

void MiniStepsUI::OnStageChanged() {
    // This only hides. In the prom the base keeps its state, and the scaling handlers change it.
    if (!IsProm())
        if (auto* base = _Base.Get()) base->SetActive(false);
}

void MiniStepsUI::ResetSteps() {
    _stageIndex = 1;
    for (auto& icon : _ministepCompleteIcons)
        if (icon) icon->SetActive(false);
    SetCaption();
}

void MiniStepsUI::SetCaption() {
    if (auto* label = _stepText.Get()) label->SetText(std::string(CaptionPrefix) + std::to_string(_stageIndex));
}
