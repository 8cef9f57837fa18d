/*
 * Follows the tool in two loops: position in the physics step, rotation in the late frame, both
 * doing nothing without a tool.
 */
#include "levelflow/camera/RotationKeeper.h"

#include <algorithm>
#include <cmath>

#include "engine/core/runtime/Time.h"

namespace {
float To0360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // The remainder keeps the sign of its input, so -10 becomes 350.
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

void RotationKeeper::SetRef() {
    if (_scissor) offsetV3 = GetNode()->Position() - _scissor->Position();
}

float RotationKeeper::TargetYaw(float toolYaw) {
    float sy = To0360(toolYaw);
    // Enlarges the deviation from 180 by a quarter, then clamps: 184 gives 185, while 200 gives
    // 205 and is held at 190.
    return std::clamp(sy + (sy - 180.0f) * 0.25f, MinYaw, MaxYaw);
}

void RotationKeeper::FixedUpdate() {
    auto* tool = _scissor.Get();
    if (!tool) return;
    glm::vec3 p = GetNode()->Position();
    float t = std::clamp(engine::Time::fixedDeltaTime * FollowRate, 0.0f, 1.0f);
    GetNode()->SetPosition(p + (tool->Position() + offsetV3 - p) * t);
}

void RotationKeeper::LateUpdate() {
    auto* tool = _scissor.Get();
    if (!tool) return;
    glm::vec3 s = tool->EulerAngles();
    float oy = To0360(GetNode()->EulerAngles().y);
    float u = std::clamp(engine::Time::deltaTime * _lerpSpeed, 0.0f, 1.0f);
    float yaw = oy + (TargetYaw(s.y) - oy) * u;
    GetNode()->SetEulerAngles({To0360(s.x), yaw, To0360(s.z)});
}
