/*
 * Fills a dropdown with the environment names and raises the picked row's number for the diary to
 * jump to. The panel follows two events: the diary's events being set shows it, a level start
 * hides it.
 */
#include "levelflow/level/StageDebug.h"

#include <string>
#include <vector>

#include "engine/core/Bind.h"
#include "framework/buttons/ScreenButtons.h"
#include "framework/config/GameEnums.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/level/DiaryEvents.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;

void StageDebug::OnEnable() {
    if (auto* dropdown = _dropdown.Get()) {
        std::vector<std::string> names;
        // Rows are added in enum order from 0, so the dropdown's value is the environment's number
        // and needs no lookup.
        for (int i = 0; i < EnumCount<eEnvironments>(); ++i) names.push_back(EnumName(static_cast<eEnvironments>(i)));
        dropdown->ClearOptions();
        dropdown->AddOptions(names);
    }
    ScreenButtons::Bind(_enterButton, engine::Bind(this, &StageDebug::OnEnterButton));
    levelStarted = TulvoSDK::GameManagerBase::OnLevelStarted.Subscribe(engine::Bind(this, &StageDebug::OnLevelStarted));
    diaryEventsSet = DiaryEvents::OnEventsSet.Subscribe(engine::Bind(this, &StageDebug::OnDiaryEventsSet));
}

void StageDebug::OnDisable() {
    levelStarted = {};
    diaryEventsSet = {};
}

void StageDebug::OnDiaryEventsSet() {
    if (auto* base = _Base.Get()) base->SetActive(true);
}

void StageDebug::OnLevelStarted() {
    if (auto* base = _Base.Get()) base->SetActive(false);
}

void StageDebug::OnEnterButton() {
    auto* level = LevelManager::Instance();
    if (level && level->IsDiaryLock) return;
    // DiaryController listens only while it is open, so a press with the diary closed ends here.
    if (!OnEnvironmentSkip.HasListeners()) return;
    OnEnvironmentSkip.Raise(_dropdown ? _dropdown->Value() : 0);
}
