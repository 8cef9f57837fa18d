#pragma once
// Runs a colour gradient over a sprite renderer or, without one, a UI image on the same node.
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/shapes/Gradient.h"
#include "engine/ui/graphics/Image.h"
#include "framework/motion/AnimatorBase.h"

class SpriteColorChanger final : public TulvoSDK::AnimatorBase {
public:
    engine::Handle<engine::SpriteRenderer> m_SpriteRenderer;
    engine::Handle<engine::Image> m_Image;
    engine::Gradient m_Gradient;

    void SetReferences();  // both targets from the same node
    void StartAnimation() override;
    void ResetValues() override;  // the target takes the gradient's colour at 0

protected:
    void Awake() override;
};
