/*
 * Each loop hook compares UpdateType with itself, so one of them alone calls Turn with its own
 * time step.
 */
#include "levelflow/camera/SimpleRotator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"

void SimpleRotator::Update() {
    if (UpdateType == eUpdateType::Update) Turn(engine::Time::deltaTime);
}

void SimpleRotator::FixedUpdate() {
    if (UpdateType == eUpdateType::FixedUpdate) Turn(engine::Time::fixedDeltaTime);
}

void SimpleRotator::LateUpdate() {
    if (UpdateType == eUpdateType::LateUpdate) Turn(engine::Time::deltaTime);
}

void SimpleRotator::Turn(float seconds) {
    // Speed 90 about z over 0.02 seconds gives a step of 1.8 degrees.
    glm::quat step(glm::radians(RotationVector * Speed * seconds));
    GetNode()->SetLocalRotation(GetNode()->LocalRotation() * step);
}
