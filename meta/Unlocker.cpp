/*
 * Spawns reveal and replay screens from templates under this node and holds the level's input lock
 * while a reveal is up. Unlock opens the first reveal; its done event, heard only while this
 * object is enabled, reaches OnDone, which frees input and may open one more. _isSecondSpawned
 * carries the state between the two, so a chain ends after the second.
 */
#include "meta/Unlocker.h"

#include "engine/core/Bind.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "levelflow/level/LevelManager.h"
#include "meta/ReplayUnlocked.h"
#include "meta/UnlockScreen.h"

namespace {

void SetInputLocked(bool locked) {
    if (auto* level = LevelManager::Instance()) level->IsInputLocked = locked;
}

}  // namespace

void Unlocker::OnAwakeEvent() { TulvoSDK::Registered<UnlockReveal>::Set(this); }

void Unlocker::OnDestroy() { TulvoSDK::Registered<UnlockReveal>::Clear(this); }

void Unlocker::OnEnable() { done = OnUnlockscreenDone.Subscribe(engine::Bind(this, &Unlocker::OnDone)); }

void Unlocker::OnDisable() { done = {}; }

void Unlocker::Unlock() {
    SetInputLocked(true);
    _isSecondSpawned = false;
    Open(false);
}

void Unlocker::UnlockReplay() {
    engine::Node* made = engine::Templates::Instantiate(_replayUnlock, GetNode());
    replayOffer = made ? made->GetComponentInChildren<ReplayUnlocked>(true) : nullptr;
    if (!replayOffer) engine::Log::Error("[Unlocker] no replay offer in template \"" + _replayUnlock + "\"");
}

ReplayUnlocked* Unlocker::ShownReplayOffer() const {
    ReplayUnlocked* offer = replayOffer.Get();
    return offer && offer->GetNode()->ActiveInHierarchy() ? offer : nullptr;
}

void Unlocker::Open(bool isSecond) {
    engine::Node* made = engine::Templates::Instantiate(_unlockScreen, GetNode());
    UnlockScreen* screen = made ? made->GetComponentInChildren<UnlockScreen>(true) : nullptr;
    if (!screen) {
        // Without a reveal nothing would ever release the input lock.
        engine::Log::Error("[Unlocker] no unlock screen template \"" + _unlockScreen + "\": reveal skipped");
        // The template can load yet hold no UnlockScreen; the useless copy is removed so it does
        // not stay under this node.
        if (made) engine::Engine::Destroy(made);
        SetInputLocked(false);
        return;
    }
    ++revealsShown;
    screen->OpenUnlock(isSecond);
}

void Unlocker::OnDone() {
    SetInputLocked(false);
    auto* level = LevelManager::Instance();
    eEnvironments environment = level ? level->ActiveEnvironmentType : eEnvironments::College;
    if (_isSecondSpawned || environment == eEnvironments::Cinema || environment == eEnvironments::BirthdayParty) return;
    // Set before opening, because the second reveal's done event comes back to this method and
    // must stop at the check above. If Open fails, it releases the lock again itself.
    _isSecondSpawned = true;
    SetInputLocked(true);
    Open(true);
}
