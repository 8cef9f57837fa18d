/*
 * Drives a room's lock overlay through wired handles, skipping those that are empty. ShowReady
 * starts the pulse, UnlockEffect stops it, swaps the icon and schedules a fade, while
 * HideLockedHud removes the display at once with no effect.
 */
#include "meta/dollhouse/DollHouseRoomLockPanel.h"

#include "framework/config/GameConfig.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;

void DollHouseRoomLockPanel::HideLockedHud() {
    if (auto* hud = _lockedHud.Get()) hud->SetActive(false);
}

void DollHouseRoomLockPanel::ShowReady() {
    if (auto* text = _unlockedText.Get()) text->SetActive(false);
    if (auto* scaler = _lockScaler.Get()) scaler->StartAnimation();
}

void DollHouseRoomLockPanel::UnlockEffect() {
    if (auto* scaler = _lockScaler.Get()) scaler->StopAnimation();
    if (auto* particles = _unlockParticles.Get()) particles->Play();
    auto* config = TulvoSDK::GameConfig::Instance();
    if (auto* icon = _lockIcon.Get(); icon && config) icon->SetSprite(config->DollHouse.UnlockedIcon);
    // A repeated unlock restarts the wait, so one fade is pending at most. Without a config the
    // delay is zero.
    fadeLater.Kill();
    fadeLater = engine::Tween::DelayedCall(config ? config->DollHouse.DelayToFadeOutAfterUnlockRoom : 0,
                                           [self = Handle<DollHouseRoomLockPanel>(this)] {
                                               if (!self) return;
                                               for (auto& sprite : self->_spriteRenderers)
                                                   if (auto* s = sprite.Get()) BraloExtensions::FadeOut(s);
                                           });
}

// A fade still waiting is dropped, so it cannot start on a disabled panel.
void DollHouseRoomLockPanel::OnDisable() { fadeLater.Kill(); }
