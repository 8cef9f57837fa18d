#pragma once
// Moves its node to FinalPosition (local or world) and back, as set by the animator's loops.
#include <glm/vec3.hpp>

#include "framework/motion/AnimatorBase.h"

namespace TulvoSDK {

class Mover final : public AnimatorBase {
public:
    bool IsLocal = true;
    glm::vec3 FinalPosition{0};
    glm::vec3 m_InitialPosition{0};  // kept at wake

    void StartAnimation() override;
    void ResetValues() override;

protected:
    void Awake() override;
};

}  // namespace TulvoSDK
