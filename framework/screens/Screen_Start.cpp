/*
 * Follows the level-started event while enabled, shows the red-packet entry on opening and decides
 * on leaving whether it stays.
 */
#include "framework/screens/Screen_Start.h"

#include "engine/core/Bind.h"
#include "framework/audio/HapticManager.h"
#include "framework/buttons/ScreenButtons.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/Managers.h"
#include "framework/prefs/PlayerPrefManagerBase.h"

using engine::Handle;

void Screen_Start::OnEnable() {
    levelStarted =
        TulvoSDK::GameManagerBase::OnLevelStarted.Subscribe(engine::Bind(this, &Screen_Start::OnLevelStarted));
    if (auto* entry = hongbaoBtn.Get()) entry->SetActive(true);
    ScreenButtons::Bind(_tapToStartBtn, engine::Bind(this, &Screen_Start::OnTapToStart));
    ScreenButtons::Bind(_hapticBtn, engine::Bind(this, &Screen_Start::OnHapticClicked));
}

void Screen_Start::OnDisable() {
    levelStarted = {};
    // A HighScoreLevel of 1 leaves the entry active; with another value it is hidden until
    // OnEnable shows it again.
    if (TulvoSDK::PlayerPrefManagerBase::HighScoreLevel() != 1)
        if (auto* entry = hongbaoBtn.Get()) entry->SetActive(false);
}

void Screen_Start::OnHapticClicked() {
    ::HapticManager* haptics = _managers ? _managers->HapticManager.Get() : nullptr;
    // The manager wired in the scene is preferred and the singleton is the fallback; with neither,
    // the click does nothing.
    if (!haptics) haptics = ::HapticManager::Instance();
    if (!haptics) return;
    // Switched before the pulse, so the pulse is requested under the new setting.
    haptics->ToggleEnable();
    haptics->Haptic(HapticTypes::Selection, false, true);
}

void Screen_Start::OnLevelStarted() { Close(); }
