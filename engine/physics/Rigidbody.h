#pragma once
// Marks a node as a moving body. Bodies are not simulated (nothing falls); a trigger pair needs a body
// on at least one side, kinematic or not, found on the collider's node or one of its parents.
#include "engine/core/Component.h"

namespace engine {

class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return isKinematic; }
    void SetIsKinematic(bool value) { isKinematic = value; }

private:
    bool isKinematic = false;
};

}  // namespace engine
