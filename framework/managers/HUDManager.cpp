/*
 * Connects the static game events to the level label and the input button's presses to
 * InputManager. OnEnable makes these connections and OnDisable undoes them, so they must stay a
 * matching pair. The open and close methods only switch nodes on and off, and do nothing when
 * their handle is empty.
 */
#include "framework/managers/HUDManager.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/InputManager.h"
#include "framework/prefs/PlayerPrefManager.h"

namespace TulvoSDK {

void HUDManager::OnEnable() {
    reset = GameManagerBase::OnGameReset.Subscribe(engine::Bind(this, &HUDManager::OnReset));
    // Completion and both kinds of failure hide the label alike, so they share one handler.
    auto finished = engine::Bind(this, &HUDManager::OnLevelFinished);
    completed = GameManagerBase::OnLevelCompleted.Subscribe(finished);
    failed = GameManagerBase::OnLevelFailed.Subscribe(finished);
    failedNoContinue = GameManagerBase::OnLevelFailedNoContinue.Subscribe(finished);
    continued = GameManagerBase::OnLevelContinue.Subscribe(engine::Bind(this, &HUDManager::OnLevelContinue));
    if (auto* button = _inputButton.Get()) {
        // Appended to the button's own pointer actions, whatever the button already forwards.
        auto down = button->OnDownEvent;
        button->OnDownEvent = [down](engine::PointerEventData& data) {
            if (down) down(data);
            // Looked up at each press, so the button never holds a pointer to an input manager
            // that has gone.
            if (auto* input = InputManager::Instance()) input->InputDown();
        };
        auto up = button->OnUpEvent;
        button->OnUpEvent = [up](engine::PointerEventData& data) {
            if (up) up(data);
            if (auto* input = InputManager::Instance()) input->InputUp();
        };
    }
    // Brings the label up to date, since events raised before this point weren't heard.
    OnReset();
}

void HUDManager::OnDisable() {
    reset = {};
    completed = {};
    failed = {};
    failedNoContinue = {};
    continued = {};
    if (auto* button = _inputButton.Get()) {
        // Clears the wrapper set in OnEnable. If it stayed, the next enable would wrap it again
        // and one press would call InputDown twice.
        button->OnDownEvent = [](engine::PointerEventData&) {};
        button->OnUpEvent = [](engine::PointerEventData&) {};
    }
}

void HUDManager::UpdateCurrentLevelText() {
    // The label shows level 0 when there is no preference manager.
    int level = 0;
    if (auto* prefs = PlayerPrefManager::Instance()) level = prefs->CurrentLevel();
    if (auto* label = _levelText.Get()) label->SetText("关卡 " + std::to_string(level));
}

void HUDManager::SetLabelShown(bool shown) {
    if (auto* label = _levelText.Get()) label->GetNode()->SetActive(shown);
}

void HUDManager::OnReset() {
    UpdateCurrentLevelText();
    SetLabelShown(true);
}

void HUDManager::OnLevelFinished() { SetLabelShown(false); }
// Undoes the hiding done by OnLevelFailed when the player continues the same level.
void HUDManager::OnLevelContinue() { SetLabelShown(true); }

void HUDManager::OpenInput() {
    if (auto* button = _inputButton.Get()) button->GetNode()->SetActive(true);
}

void HUDManager::CloseInput() {
    if (auto* button = _inputButton.Get()) button->GetNode()->SetActive(false);
}

void HUDManager::ActivateJoystick() {
    if (auto* joystick = _joystick.Get()) joystick->GetNode()->SetActive(true);
    if (auto* hint = _joystickHint.Get()) hint->SetActive(true);
}

void HUDManager::CloseJoystick() {
    if (auto* joystick = _joystick.Get()) joystick->GetNode()->SetActive(false);
    if (auto* hint = _joystickHint.Get()) hint->SetActive(false);
}

void HUDManager::CloseJoystickHint() {
    // Hides the hint alone, leaving the joystick usable; repeated calls do nothing once it is
    // hidden.
    if (auto* hint = _joystickHint.Get(); hint && hint->ActiveSelf()) hint->SetActive(false);
}

}  // namespace TulvoSDK
