#pragma once
// The running environment as the level flow reads it (its places and camera stands), without the
// environment layer's headers. EnvironmentBase is one; ActiveEnvironment hands the full base to the
// layers above through Environment().
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

class EnvironmentBase;

class EnvironmentView : public engine::Behaviour {
public:
    virtual bool SecondPlace() const = 0;                      // the level goes on at a second place
    virtual engine::Node* CameraStand(bool second) const = 0;  // the camera stand of the first or second place
    virtual engine::Node* GetDollTargetPos() = 0;              // the place the doll is carried to next
    virtual EnvironmentBase* Environment() = 0;                // itself
};
