/*
 * Forwards a tap to the diary as a forward page turn, after the lock checks.
 */
#include "meta/DiaryPageButton.h"

#include "engine/core/Node.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "meta/DiaryController.h"

void DiaryPageButton::OnPointerDown(engine::PointerEventData&) {
    auto* level = LevelManager::Instance();
    if (level && (level->IsSettingsOpen || level->IsDiaryLock)) return;
    if (!_diary) _diary = GetNode()->GetComponentInParent<DiaryController>();
    if (auto* tutorial = TutorialManager::Instance()) tutorial->CloseTutorial();
    // Stored before the turn is asked for, so it is set even when TurnPage ignores the request, as
    // during a running turn.
    TulvoSDK::PlayerPrefManagerBase::SetIsPageTurned(1);
    if (auto* diary = _diary.Get()) diary->TurnPage(true);
}
