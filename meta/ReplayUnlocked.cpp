/*
 * Runs the offer behind two flags: _isUnlocked opens the gate once the later of two timers has
 * run, and _isFadeOut closes it after one accepted press. The input event and the polling in
 * Update both end in OnPress, so a press reported by both is answered once. OnPress then leads
 * through the fade to OnFadedOut.
 */
#include "meta/ReplayUnlocked.h"

#include "engine/core/Bind.h"
#include "engine/platform/Input.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "framework/managers/InputManager.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;

namespace {
void SetLocks(bool locked) {
    if (auto* level = LevelManager::Instance()) {
        level->IsSettingsOpen = locked;
        level->IsDiaryLock = locked;
    }
}
}  // namespace

void ReplayUnlocked::OnEnable() {
    SetLocks(true);
    if (auto* group = _canvasGroup.Get()) BraloExtensions::FadeIn(group);
    if (auto* button = _extendedButton.Get()) button->SetInteractable(false);
    Handle<ReplayUnlocked> self(this);
    press = TulvoSDK::InputManager::OnInputDown.Subscribe([self](glm::vec2) {
        if (self) self->OnPress();
    });
    engine::CallAfter(*this, ParticleDelay, [](ReplayUnlocked& self) {
        if (self._unlockParticle) self._unlockParticle->Play();
    });
    engine::CallAfter(*this, UnlockDelay, [](ReplayUnlocked& self) {
        self._isUnlocked = true;
        if (self._extendedButton) self._extendedButton->SetInteractable(true);
    });
}

void ReplayUnlocked::Update() {
    if (engine::Input::GetPointerDown()) OnPress();
}

void ReplayUnlocked::OnDisable() { press = {}; }

void ReplayUnlocked::OnPress() {
    if (!_isUnlocked || _isFadeOut) return;
    _isFadeOut = true;
    auto done = engine::Bind(this, &ReplayUnlocked::OnFadedOut);
    // Without a canvas group there is nothing to wait for, so the offer closes within the press
    // itself.
    if (auto* group = _canvasGroup.Get())
        BraloExtensions::FadeOut(group, done);
    else
        done();
}

void ReplayUnlocked::OnFadedOut() {
    // The locks are released before the event, so OnReplay's subscribers already find both flags
    // false.
    SetLocks(false);
    OnReplay.Raise();
    GetNode()->SetActive(false);
}
