/*
 * Turns each stage readiness into at most one OnNextStageButton. The pressed flag links the
 * handlers: readiness clears it, a press sets it, and the input lock handler reads it.
 */
#include "levelflow/buttons/NextStageButtonUI.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "levelflow/level/LevelManager.h"

using engine::Handle;

void NextStageButtonUI::OnEnable() {
    readyToPass =
        LevelManager::OnStageReadyToPass.Subscribe(engine::Bind(this, &NextStageButtonUI::OnStageReadyToPass));
    inputStateChanged =
        LevelManager::OnInputStateChanged.Subscribe(engine::Bind(this, &NextStageButtonUI::OnInputStateChanged));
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
    button->Setup(engine::Bind(this, &NextStageButtonUI::OnButton));
}

void NextStageButtonUI::OnInputStateChanged(bool locked) {
    // Without the pressed test, an unlock after the press would make a used button live again.
    if (auto* button = _button.Get()) button->SetInteractable(!locked && !pressed);
}

void NextStageButtonUI::OnButton() {
    if (pressed) return;
    // Set before the raise, so a new readiness raised by a listener can clear it and have the last
    // word.
    pressed = true;
    if (auto* button = _button.Get()) button->SetInteractable(false);
    OnNextStageButton.Raise();
}
