#pragma once
// Keeps an object beside a moving tool (the scissors): it eases to the tool's position plus its offset
// each physics step, and turns its yaw toward a damped copy of the tool's yaw (kept within 170..190
// degrees) each late frame. Angles are degrees.
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class RotationKeeper final : public engine::Behaviour {
public:
    static constexpr float FollowRate = 15;  // per second of the physics step
    static constexpr float MinYaw = 170;
    static constexpr float MaxYaw = 190;

    // Scene data
    float _lerpSpeed = 5;
    engine::Handle<engine::Node> _scissor;
    glm::vec3 offsetV3{0};  // own position minus the tool's, captured by SetRef

    void SetRef();                          // offsetV3 from the current placement
    static float TargetYaw(float toolYaw);  // the damped, clamped yaw to turn toward

protected:
    void FixedUpdate() override;
    void LateUpdate() override;
};
