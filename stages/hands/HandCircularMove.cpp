/*
 * Places the rectangle from the time since Awake, not from its last position, so steps add up no
 * error.
 */
#include "stages/hands/HandCircularMove.h"

#include <cmath>

#include "engine/core/runtime/Time.h"
#include "framework/managers/InputManager.h"
#include "levelflow/helpers/BraloExtensions.h"

// At speed 1 and scales 1, t = pi gives (1, 0), the right end; a full loop takes 4 pi seconds.
glm::vec3 HandCircularMove::Offset(float t, float speed, float scaleX, float scaleY) {
    return glm::vec3(1, 0, 0) * std::sin(0.5f * t * speed) * scaleX - glm::vec3(0, 1, 0) * std::sin(t * speed) * scaleY;
}

void HandCircularMove::Awake() { loadedAt = engine::Time::time; }

void HandCircularMove::OnEnable() {
    // A handle, so a press after the node's end does nothing.
    engine::Handle<engine::Node> self(GetNode());
    inputDown = TulvoSDK::InputManager::OnInputDown.Subscribe([self](glm::vec2) {
        if (self) BraloExtensions::ScaleDown(self.Get());
    });
}

void HandCircularMove::OnDisable() { inputDown = {}; }

void HandCircularMove::FixedUpdate() {
    if (auto* rect = _rect.Get()) {
        float t = static_cast<float>(engine::Time::time - loadedAt);
        rect->SetLocalPosition(Offset(t, m_Speed, m_ScaleX, m_ScaleY));
    }
}
