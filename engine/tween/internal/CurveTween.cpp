/*
 * Computes the positions of four effects as functions of t. Setup samples the current value once
 * and resolves the jump's end and the path from it; Apply then works from that stored start, not
 * from the value last written, so seeking back gives the same result.
 */
#include "engine/tween/internal/CurveTween.h"

#include "engine/tween/shapes/TweenCurves.h"

namespace engine {

namespace {
uint64_t nextSeed = 0x5EEDu;  // each shake differs from the last, and a run replays the same shakes
}

CurveTween::CurveTween(Getter getter, Setter setter, Shape shape, double seconds)
    : getter(std::move(getter)), setter(std::move(setter)), shape(std::move(shape)), seed(nextSeed++) {
    duration = seconds;
}

void CurveTween::Setup() {
    start = getter ? getter() : glm::vec3(0);
    if (shape.kind == Kind::Jump) jumpEnd = relative ? start + shape.strength : shape.strength;
    if (shape.kind == Kind::Path) {
        std::vector<glm::vec3> points;
        points.reserve(shape.points.size() + 1);
        points.push_back(start);
        // Relative points are offsets from the start, not from the previous point: start x 1 with
        // offsets 1 and 2 passes through 2 and 3.
        for (auto& p : shape.points) points.push_back(relative ? start + p : p);
        path = TweenPath(std::move(points), shape.pathType);
    }
}

void CurveTween::Apply(float t, int, bool) {
    if (!setter) return;
    switch (shape.kind) {
        case Kind::Punch:
            setter(start + TweenCurves::Punch(t, shape.strength, shape.vibrato, shape.elasticity));
            break;
        case Kind::Shake:
            setter(start + TweenCurves::Shake(t, shape.strength, shape.vibrato, shape.randomness, shape.fadeOut, seed));
            break;
        case Kind::Jump: {
            // The straight line moves all axes, then the hop adds to y: going from y 0 to y 2, t =
            // 0.5 gives 1 plus the hop height.
            glm::vec3 v = start + (jumpEnd - start) * t;
            v.y += TweenCurves::JumpHeight(t, shape.jumpPower, shape.vibrato);
            setter(v);
            break;
        }
        case Kind::Path:
            setter(path.Evaluate(t));
            break;
    }
}

}  // namespace engine
