#pragma once
// Rotates its node to the Euler angles FinalLocalRotation (degrees, local or world) and back.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "framework/motion/AnimatorBase.h"

namespace TulvoSDK {

class Rotator final : public AnimatorBase {
public:
    bool IsLocal = true;
    glm::vec3 FinalLocalRotation{0};
    glm::quat m_InitialRotation{1, 0, 0, 0};

    void SetInitialValues();  // keeps the current rotation
    void StartAnimation() override;
    void ResetValues() override;

protected:
    void Awake() override;
};

}  // namespace TulvoSDK
