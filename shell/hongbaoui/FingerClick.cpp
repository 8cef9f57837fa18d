/*
 * Moves the finger back and forth between two poses. Start places it at pose 0 and works out the
 * speeds; Update steps towards the current target and turns round on arrival.
 */
#include "shell/hongbaoui/FingerClick.h"

#include <glm/geometric.hpp>

#include "engine/core/runtime/Time.h"

namespace Kesh::HongbaoStarter {

namespace {
// Returns the target itself when it is within one step, so the finger never overshoots; this also
// avoids dividing by a zero length.
glm::vec2 MoveTowards(glm::vec2 from, glm::vec2 to, float maxStep) {
    const glm::vec2 d = to - from;
    const float left = glm::length(d);
    if (left <= maxStep || left == 0) return to;
    return from + d / left * maxStep;
}
}  // namespace

void FingerClick::Start() {
    if (auto* finger = fingerPoint.Get()) {
        finger->SetLocalPosition({point0, 0});
        finger->SetLocalScale({scale0, 1});  // z 1: a flat scale would make the matrix singular
    }
    dirClick = false;
    duration = clickSpeed > 0 ? clickSpeed : 0.5f;
    // Points 100 units apart with a clickSpeed of 0.5 give 200 units per second, or 4 units in a
    // 0.02 s frame.
    deltaDist = glm::distance(point0, point1) / duration;
    deltaScale = glm::distance(scale0, scale1) / duration;
}

void FingerClick::Update() {
    auto* finger = fingerPoint.Get();
    if (!finger) return;
    const float dt = engine::Time::unscaledDeltaTime;
    const glm::vec2 targetPoint = dirClick ? point0 : point1;
    const glm::vec2 targetScale = dirClick ? scale0 : scale1;
    const glm::vec2 at = MoveTowards(glm::vec2(finger->LocalPosition()), targetPoint, deltaDist * dt);
    const glm::vec2 size = MoveTowards(glm::vec2(finger->LocalScale()), targetScale, deltaScale * dt);
    finger->SetLocalPosition({at, 0});
    finger->SetLocalScale({size, 1});
    // Position alone decides the arrival; the scale is then set to its target, which removes any
    // rounding left over.
    if (glm::distance(at, targetPoint) <= 0.00001f) {
        finger->SetLocalPosition({targetPoint, 0});
        finger->SetLocalScale({targetScale, 1});
        dirClick = !dirClick;
    }
}

}  // namespace Kesh::HongbaoStarter
