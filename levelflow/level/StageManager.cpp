/*
 * Drives the level's progress bar from LevelManager's stage changes. Each change scales in the
 * mark at _activeStage and moves the index on; ActivateStages sets how many groups show and starts
 * the index at 0 again.
 */
#include "levelflow/level/StageManager.h"

#include "engine/core/Bind.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"

void StageManager::OnEnable() {
    stageChanged = LevelManager::OnStageChanged.Subscribe(engine::Bind(this, &StageManager::ShowNextMark));
}

void StageManager::OnDisable() { stageChanged = {}; }

void StageManager::ShowNextMark() {
    // Once the last mark has shown, further stage changes are ignored.
    if (_activeStage >= static_cast<int>(_completedImages.size())) return;
    if (auto* image = _completedImages[_activeStage].Get()) {
        engine::Node* mark = image->GetNode();
        mark->SetActive(true);
        mark->SetLocalScale(glm::vec3(0));
        auto* config = TulvoSDK::GameConfig::Instance();
        DefaultTween appear = config ? config->Tweens.DefaultAppearTween : DefaultTween{};
        engine::Tween::ScaleTo(mark, 1.0f, appear.Duration).SetEase(appear.Ease);
    }
    // Counts on even when the mark's handle is empty, so later marks stay matched to their stages.
    ++_activeStage;
}

void StageManager::ActivateStages(int stageIndex) {
    // With stageIndex 3, groups 0, 1 and 2 show and the rest hide; 0 hides them all.
    for (int i = 0; i < static_cast<int>(_stageParents.size()); ++i)
        if (auto* group = _stageParents[i].Get()) group->SetActive(i < stageIndex);
    for (auto& image : _completedImages)
        if (image) image->GetNode()->SetLocalScale(glm::vec3(0));
    _activeStage = 0;
}

void StageManager::FadeInBar() {
    auto* group = _base.Get();
    if (!group) return;
    auto* config = TulvoSDK::GameConfig::Instance();
    DefaultTween fade = config ? config->Tweens.DefaultFadeTween : DefaultTween{};
    group->SetAlpha(0);
    engine::Tween::FadeTo(group, 1.0f, fade.Duration).SetEase(fade.Ease);
}
