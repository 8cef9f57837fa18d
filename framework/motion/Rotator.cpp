/*
 * Turns the node to the target angles and restores the kept rotation on reset. IsLocal must stay
 * the same from storing to restoring, since the kept rotation belongs to one space.
 */
#include "framework/motion/Rotator.h"

#include "engine/core/Node.h"

namespace TulvoSDK {

void Rotator::Awake() {
    AnimatorBase::Awake();
    SetInitialValues();
}

// Calling this again makes the node's current rotation the one that later resets return to.
void Rotator::SetInitialValues() { m_InitialRotation = IsLocal ? GetNode()->LocalRotation() : GetNode()->Rotation(); }

void Rotator::StartAnimation() {
    AnimatorBase::StartAnimation();
    engine::Handle<engine::Node> node(GetNode());
    Configure(IsLocal
                  ? engine::Tween::LocalRotateTo(node, FinalLocalRotation, Duration, engine::RotateMode::FastBeyond360)
                  : engine::Tween::RotateTo(node, FinalLocalRotation, Duration, engine::RotateMode::FastBeyond360));
}

void Rotator::ResetValues() {
    AnimatorBase::ResetValues();
    if (IsLocal)
        GetNode()->SetLocalRotation(m_InitialRotation);
    else
        GetNode()->SetRotation(m_InitialRotation);
}

}  // namespace TulvoSDK
