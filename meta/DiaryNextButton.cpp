/*
 * Enabling the button places the secondary collider and arms both, and an accepted tap disarms
 * them before the diary is called, so a second tap finds nothing to hit until the next enable.
 */
#include "meta/DiaryNextButton.h"

#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/level/LevelManager.h"
#include "meta/DiaryController.h"

void DiaryNextButton::OnEnable() {
    if (auto* secondary = _secondaryCollider.Get()) {
        // Read at the moment of enabling: a stored count of 3 gives height 5, 4 gives 10.
        bool odd = TulvoSDK::PlayerPrefManagerBase::UnlockedEnvironments() % 2 != 0;
        secondary->SetCenter(odd ? glm::vec3(0, 5, 0) : glm::vec3(0, 10, 0));
        secondary->SetEnabled(true);
    }
    if (auto* self = _selfCollider.Get()) self->SetEnabled(true);
}

void DiaryNextButton::OnPointerDown(engine::PointerEventData&) {
    auto* level = LevelManager::Instance();
    if (level && (level->IsSettingsOpen || level->IsDiaryLock)) return;
    if (auto* self = _selfCollider.Get()) self->SetEnabled(false);
    if (auto* secondary = _secondaryCollider.Get()) secondary->SetEnabled(false);
    if (auto* diary = _diaryController.Get()) diary->StartToNextEnvironment();
}
