#pragma once
// The pointer-input hub: the HUD's full-screen button reports press and release here; while the
// pointer is held it is sampled once per physics step. Positions are screen pixels.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Event.h"
#include "framework/config/ConfigSections.h"
#include "framework/core/SceneSingleton.h"
#include "framework/motion/TweenIDs.h"

namespace TulvoSDK {

class InputManager final : public SceneSingleton<InputManager> {
public:
    static inline engine::Event<glm::vec2> OnInputDown;  // the pointer's screen position
    static inline engine::Event<> OnInputUp;
    static inline engine::Event<glm::vec2>
        OnDrag;  // movement since the press, unscaled, each physics step while held and moved
    static inline engine::Event<glm::vec2> OnDragDelta;  // movement since the last physics step, unscaled

    InputVariablesEditor _inputVars;  // scene data; DragSensitivity scales Drag and DeltaDrag

    // Press and release
    void InputDown();
    void InputUp();
    void ResetValues();

    // Queries
    bool IsInputDown() const { return _isInputDown; }
    glm::vec3 _mousePos() const;  // the current pointer position
    glm::vec2 Drag() const { return _drag * _inputVars.DragSensitivity; }
    glm::vec2 DeltaDrag() const { return _deltaDrag * _inputVars.DragSensitivity; }

    int ExecutionOrder() const override { return eExecutionOrderBase::InputManager; }

protected:
    void OnAwakeEvent() override;  // the drag sensitivity from GameConfig.Input
    void FixedUpdate() override;

private:
    bool _isInputDown = false;
    glm::vec3 _inputDownPos{0};
    glm::vec3 _lastInputPos{0};
    glm::vec2 _deltaDrag{0};
    glm::vec2 _drag{0};
};

}  // namespace TulvoSDK
