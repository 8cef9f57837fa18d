/*
 * Turns the engine's pointer state into paired press and release calls, with a flag remembering a
 * press that still awaits its release.
 */
#include "content/PointerInputFeed.h"

#include "engine/platform/Input.h"
#include "framework/HUDManager.h"
#include "framework/InputManager.h"

void PointerInputFeed::Update() {
    auto* hud = TulvoSDK::HUDManager::Instance();
    if (hud && hud->_inputButton) return;
    auto* input = TulvoSDK::InputManager::Instance();
    if (!input) return;
    if (!down && engine::Input::GetPointerDown()) {
        down = true;
        input->InputDown();
    }
    // Also checks that the pointer is no longer held, so a release missed while this component was
    // idle still ends the press.
    if (down && (engine::Input::GetPointerUp() || !engine::Input::GetPointer())) {
        down = false;
        input->InputUp();
    }
}
