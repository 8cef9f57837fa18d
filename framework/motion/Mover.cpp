/*
 * Moves the node to FinalPosition and puts it back on reset. IsLocal picks the space for storing,
 * tweening and restoring alike, so changing it after Awake would mix local and world values.
 */
#include "framework/motion/Mover.h"

#include "engine/core/Node.h"

namespace TulvoSDK {

void Mover::Awake() {
    AnimatorBase::Awake();
    m_InitialPosition = IsLocal ? GetNode()->LocalPosition() : GetNode()->Position();
}

void Mover::StartAnimation() {
    AnimatorBase::StartAnimation();
    engine::Handle<engine::Node> node(GetNode());
    Configure(IsLocal ? engine::Tween::LocalMoveTo(node, FinalPosition, Duration)
                      : engine::Tween::MoveTo(node, FinalPosition, Duration));
}

void Mover::ResetValues() {
    AnimatorBase::ResetValues();
    if (IsLocal)
        GetNode()->SetLocalPosition(m_InitialPosition);
    else
        GetNode()->SetPosition(m_InitialPosition);
}

}  // namespace TulvoSDK
