/*
 * Wires the start screen's buttons on enable and closes the screen on the level-started event, not
 * in the tap handler's binding.
 */
#include "framework/Screen_Start.h"

#include "framework/GameManagerBase.h"
#include "framework/Managers.h"
#include "framework/PlayerPrefManagerBase.h"
#include "framework/ScreenButtons.h"
#include "framework/audio/HapticManager.h"

using engine::Handle;

void Screen_Start::OnEnable() {
    Handle<Screen_Start> self(this);
    levelStarted = TulvoSDK::GameManagerBase::OnLevelStarted.Subscribe([self] {
        if (self) self->OnLevelStarted();
    });
    if (auto* entry = hongbaoBtn.Get()) entry->SetActive(true);
    ScreenButtons::Bind(_tapToStartBtn, [self] {
        if (self) self->OnTapToStart();
    });
    ScreenButtons::Bind(_hapticBtn, [self] {
        if (self) self->OnHapticClicked();
    });
}

void Screen_Start::OnDisable() {
    levelStarted = {};
    // At a high-score level of 1 the entry stays visible after this screen goes.
    if (TulvoSDK::PlayerPrefManagerBase::HighScoreLevel() != 1)
        if (auto* entry = hongbaoBtn.Get()) entry->SetActive(false);
}

void Screen_Start::OnHapticClicked() {
    ::HapticManager* haptics = _managers ? _managers->HapticManager.Get() : nullptr;
    // The wired manager comes first; the singleton serves a scene without that wiring.
    if (!haptics) haptics = ::HapticManager::Instance();
    if (!haptics) return;
    haptics->ToggleEnable();
    // Felt only when the toggle has just switched haptics on, because Haptic drops the pulse while
    // they are off.
    haptics->Haptic(HapticTypes::Selection, false, true);
}

void Screen_Start::OnLevelStarted() { Close(); }
