/*
 * Slides the knob along x under the pointer by a raycast from the main camera and adds up its
 * travel. Once that passes DragToAsk, the hint is hidden and, after AskDelay, the parent
 * environment is asked for its next button.
 */
#include "environments/prom/PromSpeedController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/common/PointerEventData.h"
#include "engine/physics/Physics.h"
#include "engine/render/cameras/Camera.h"
#include "engine/tween/CallAfter.h"
#include "environments/EnvironmentBase.h"
#include "framework/config/GameConfig.h"

void PromSpeedController::OnPointerDrag(engine::PointerEventData& data) { DragTo(data.position); }

// Cancels an ask still waiting, so a disabled knob brings no button.
void PromSpeedController::OnDisable() { ask.Kill(); }

void PromSpeedController::DragTo(glm::vec2 screen) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    auto* config = TulvoSDK::GameConfig::Instance();
    uint32_t mask = static_cast<uint32_t>(config ? config->Game.DragLayer : 1);
    engine::RaycastHit hit;
    // A ray that hits nothing leaves the knob and the travel unchanged.
    if (!engine::Physics::Raycast(camera->ScreenPointToRay(screen), hit, engine::Physics::Infinity, mask)) return;
    engine::Node* knob = GetNode();
    glm::vec3 at = knob->Position();
    float x = std::clamp(hit.point.x, MinX, MaxX);
    // Travel counts both ways and after the clamp: 1 right and 1 back adds 2, while pushing on
    // past an end adds nothing.
    _dragAmount += std::abs(x - at.x);
    // The flag keeps the ask to the first crossing; later drags don't queue another.
    if (!_isMouseDown && _dragAmount > DragToAsk) {
        _isMouseDown = true;
        ask = engine::CallAfter(*this, AskDelay, [](PromSpeedController& self) {
            if (auto* environment = self.GetComponentInParent<EnvironmentBase>()) environment->ActivateNextButton();
        });
        if (auto* hint = _tutorial.Get()) hint->SetActive(false);
    }
    knob->SetPosition({x, at.y, at.z});
}
