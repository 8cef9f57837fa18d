/*
 * Shows and hides the button that leads from the dollhouse back to the diary, driven by three
 * event subscriptions that live from OnEnable to OnDisable. Entering the house and finishing an
 * edit both go to ShowLater, while opening a room goes to Hide. Both methods work on one delayed
 * call, so the latest event wins.
 */
#include "meta/dollhouse/DollHouseToDiaryButton.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"
#include "shell/ad/AD.h"

using engine::Handle;

void DollHouseToDiaryButton::OnEnable() {
    Hide();
    Handle<DollHouseToDiaryButton> self(this);
    auto later = engine::Bind(self, &DollHouseToDiaryButton::ShowLater);
    listeners.clear();
    listeners.push_back(DollHouseButtonEvents::OnDollHouseButton.Subscribe(later));
    listeners.push_back(DollhouseScreenEvents::OnItemSelectionDone.Subscribe(later));
    listeners.push_back(DollHouseRoomEvents::OnRoomSelected.Subscribe([self](engine::Node*, eRooms) {
        if (self) self->Hide();
    }));
}

void DollHouseToDiaryButton::OnDisable() {
    listeners.clear();
    showLater.Kill();
}

void DollHouseToDiaryButton::ShowLater() {
    auto* config = TulvoSDK::GameConfig::Instance();
    // A second event within the delay restarts the wait instead of queuing a second show.
    showLater.Kill();
    showLater = engine::CallAfter(*this, config ? config->DollHouse.DelayToReactivateRooms : 0,
                                  [](DollHouseToDiaryButton& self) {
                                      auto* button = self._selfButton.Get();
                                      if (!button) return;
                                      button->GetNode()->SetActive(true);
                                      button->ResetState();
                                      button->Setup(engine::Bind(&self, &DollHouseToDiaryButton::OnTap));
                                  });
}

void DollHouseToDiaryButton::Hide() {
    // Without this, a show still pending when a room opens would bring the button back during
    // editing.
    showLater.Kill();
    if (auto* button = _selfButton.Get()) button->GetNode()->SetActive(false);
}

void DollHouseToDiaryButton::OnTap() {
    auto* level = LevelManager::Instance();
    // A missing LevelManager doesn't block the tap.
    if (level && (level->IsSettingsOpen || level->IsDiaryLock)) return;
    Kesh::AD::ShowHutui();
    Hide();
    OnDollHouseToHomeButton.Raise();
}
