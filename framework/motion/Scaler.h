#pragma once
// Scales its node to FinalScale and back.
#include <glm/vec3.hpp>

#include "framework/motion/AnimatorBase.h"

namespace TulvoSDK {

class Scaler final : public AnimatorBase {
public:
    glm::vec3 FinalScale{1};
    bool SetInitialScaleStart = false;  // reset to InitialScale instead of the scale kept at wake
    glm::vec3 InitialScale{1};
    glm::vec3 m_InitialScale{1};

    void StartAnimation() override;
    void ResetValues() override;

protected:
    void Awake() override;
};

}  // namespace TulvoSDK
