/*
 * Turns a press into drag events: InputDown records the starting point, FixedUpdate measures
 * movement while the press lasts, and InputUp ends it.
 */
#include "framework/managers/InputManager.h"

#include <glm/geometric.hpp>

#include "engine/platform/Input.h"
#include "framework/config/GameConfig.h"

namespace TulvoSDK {

namespace {
constexpr float MinSquaredMove = 1e-10f;
}

glm::vec3 InputManager::_mousePos() const {
    glm::vec2 p = engine::Input::PointerPosition();
    return {p.x, p.y, 0};
}

void InputManager::OnAwakeEvent() {
    if (auto* config = GameConfig::Instance()) _inputVars = config->Input;
}

void InputManager::InputDown() {
    _isInputDown = true;
    _inputDownPos = _mousePos();
    // Starts at the press point, so the first delta covers only movement since the press.
    _lastInputPos = _inputDownPos;
    _drag = glm::vec2(0);
    _deltaDrag = glm::vec2(0);
    OnInputDown.Raise(glm::vec2(_inputDownPos));
}

void InputManager::InputUp() {
    _isInputDown = false;
    _drag = glm::vec2(0);
    _deltaDrag = glm::vec2(0);
    OnInputUp.Raise();
}

// The press point stays, so during a press the next fixed step works out the drag from it again.
void InputManager::ResetValues() {
    _drag = glm::vec2(0);
    _deltaDrag = glm::vec2(0);
}

void InputManager::FixedUpdate() {
    if (!_isInputDown) return;
    glm::vec3 position = _mousePos();
    // After a press at x = 100, steps at 110 and 115 give drags of 10 and 15 but deltas of 10 and
    // 5.
    _drag = glm::vec2(position - _inputDownPos);
    _deltaDrag = glm::vec2(position - _lastInputPos);
    if (glm::dot(_drag, _drag) >= MinSquaredMove) OnDrag.Raise(_drag);
    if (glm::dot(_deltaDrag, _deltaDrag) >= MinSquaredMove) OnDragDelta.Raise(_deltaDrag);
    _lastInputPos = position;
}

}  // namespace TulvoSDK
