#pragma once
// Moves the anchored position of its UI rectangle to FinalPosition and back.
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "framework/motion/AnimatorBase.h"

namespace TulvoSDK {

class AnchorMover final : public AnimatorBase {
public:
    bool IsLocal = true;
    glm::vec3 FinalPosition{0};
    glm::vec3 m_InitialPosition{0};
    engine::Handle<engine::RectTransform> m_rectTransform;

    void StartAnimation() override;
    void ResetValues() override;

protected:
    void Awake() override;

private:
    void initIfNeed();  // the start position, stored once
    bool m_WasInit = false;
};

}  // namespace TulvoSDK
