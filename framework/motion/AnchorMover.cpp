/*
 * Tweens the anchored position of a UI rectangle and writes the stored start position back on
 * reset. Waking, starting and resetting each call initIfNeed, so the start is stored before this
 * class moves the rectangle.
 */
#include "framework/motion/AnchorMover.h"

#include "engine/core/Node.h"

namespace TulvoSDK {

void AnchorMover::Awake() {
    AnimatorBase::Awake();
    initIfNeed();
}

void AnchorMover::initIfNeed() {
    if (m_WasInit) return;
    if (!m_rectTransform) m_rectTransform = GetNode()->GetComponent<engine::RectTransform>();
    if (auto* rect = m_rectTransform.Get()) {
        m_InitialPosition = rect->AnchoredPosition3D();
        // Set only once a rectangle was found; until then later calls try again.
        m_WasInit = true;
    }
}

void AnchorMover::StartAnimation() {
    AnimatorBase::StartAnimation();
    initIfNeed();
    // The lambdas capture a handle, so a tween that outlives the rectangle reads zero and writes
    // nothing.
    auto rect = m_rectTransform;
    if (!rect) return;
    Configure(engine::Tween::To<glm::vec3>([rect] { return rect ? rect->AnchoredPosition3D() : glm::vec3(0); },
                                           [rect](glm::vec3 v) {
                                               if (rect) rect->SetAnchoredPosition3D(v);
                                           },
                                           FinalPosition, Duration)
                  .SetTarget(rect.Get()));
}

void AnchorMover::ResetValues() {
    AnimatorBase::ResetValues();
    initIfNeed();
    if (auto* rect = m_rectTransform.Get()) rect->SetAnchoredPosition3D(m_InitialPosition);
}

}  // namespace TulvoSDK
