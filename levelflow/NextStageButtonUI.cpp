/*
 * Shows the next-stage button when a stage can be passed and turns one press into one
 * OnNextStageButton event. The pressed flag links the handlers: readiness clears it, a press sets
 * it, and input changes consult it.
 */
#include "levelflow/NextStageButtonUI.h"

#include "engine/core/Node.h"
#include "levelflow/LevelManager.h"

using engine::Handle;

void NextStageButtonUI::OnEnable() {
    Handle<NextStageButtonUI> self(this);
    readyToPass = LevelManager::OnStageReadyToPass.Subscribe([self] {
        if (self) self->OnStageReadyToPass();
    });
    inputStateChanged = LevelManager::OnInputStateChanged.Subscribe([self](bool locked) {
        if (self) self->OnInputStateChanged(locked);
    });
}

void NextStageButtonUI::OnDisable() {
    readyToPass = {};
    inputStateChanged = {};
}

void NextStageButtonUI::OnStageReadyToPass() {
    auto* button = _button.Get();
    if (!button) return;
    pressed = false;
    button->GetNode()->SetActive(true);
    button->ResetState();
    Handle<NextStageButtonUI> self(this);
    button->Setup([self] {
        if (self) self->OnButton();
    });
}

void NextStageButtonUI::OnInputStateChanged(bool locked) {
    // Unlocking input does not revive a button that was already pressed; it stays off until the
    // next readiness event.
    if (auto* button = _button.Get()) button->SetInteractable(!locked && !pressed);
}

void NextStageButtonUI::OnButton() {
    if (pressed) return;
    pressed = true;
    if (auto* button = _button.Get()) button->SetInteractable(false);
    OnNextStageButton.Raise();
}
