/*
 * Goes from world to screen to canvas-local coordinates, storing each step; the node overload only
 * adds a null check.
 */
#include "levelflow/camera/ScreenPositionManager.h"

#include "engine/render/cameras/Camera.h"

glm::vec2 ScreenPositionManager::CalculateScreenPosition(const engine::Node* spawnPos) {
    if (!spawnPos) return {0, 0};
    return CalculateScreenPosition(spawnPos->Position());
}

glm::vec2 ScreenPositionManager::CalculateScreenPosition(glm::vec3 spawnPos) {
    auto* canvas = _canvas.Get();
    auto* camera = engine::Camera::Main();
    if (!canvas || !camera) return {0, 0};
    _screenPos = camera->WorldToScreenPoint(spawnPos);
    _screenPos2D = {_screenPos.x, _screenPos.y};
    glm::vec2 local{0};
    // If the canvas cannot map the point, the previous anchored position is kept and returned.
    if (canvas->ScreenPointToLocalPoint(_screenPos2D, local)) _anchoredPos = local;
    return _anchoredPos;
}
