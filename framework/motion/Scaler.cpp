/*
 * Tweens the node's local scale and writes a start scale back on reset.
 */
#include "framework/motion/Scaler.h"

#include "engine/core/Node.h"

namespace TulvoSDK {

void Scaler::Awake() {
    AnimatorBase::Awake();
    m_InitialScale = GetNode()->LocalScale();
}

void Scaler::StartAnimation() {
    AnimatorBase::StartAnimation();
    Configure(engine::Tween::ScaleTo(engine::Handle<engine::Node>(GetNode()), FinalScale, Duration));
}

void Scaler::ResetValues() {
    AnimatorBase::ResetValues();
    // Restored after the base call, which completes the tween and may leave the scale at its end.
    GetNode()->SetLocalScale(SetInitialScaleStart ? InitialScale : m_InitialScale);
}

}  // namespace TulvoSDK
