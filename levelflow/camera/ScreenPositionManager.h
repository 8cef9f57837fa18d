#pragma once
// Converts world positions to anchored positions in the interface canvas, for the hints and stars that
// point at scene objects. The last conversion's steps are kept for inspection.
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SceneSingleton.h"

class ScreenPositionManager final : public TulvoSDK::SceneSingleton<ScreenPositionManager> {
public:
    // Scene wiring
    engine::Handle<engine::RectTransform> _canvas;

    // The anchored position in _canvas of the world point, seen through the main camera; (0, 0) and
    // nothing stored when there is no canvas (or no camera to see through).
    glm::vec2 CalculateScreenPosition(const engine::Node* spawnPos);
    glm::vec2 CalculateScreenPosition(glm::vec3 spawnPos);

    // The last conversion
    glm::vec3 _screenPos{0};
    glm::vec2 _screenPos2D{0};
    glm::vec2 _anchoredPos{0};
};
