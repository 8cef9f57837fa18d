/*
 * Moves a node along a Catmull-Rom curve at even speed. SetPoints samples the curve into a table
 * of cumulative lengths, and Evaluate uses it to turn a fraction of the length into a point. Move
 * advances that fraction and applies the wrap mode, Apply writes position and optional rotation to
 * the node, and only then are the end events raised.
 */
#include "engine/anim/SplineFollower.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/tween/shapes/TweenPath.h"

namespace engine {

namespace {
// BuildTable and Evaluate must share this value: table entry i stands for spline parameter i /
// SamplesPerSegment.
constexpr int SamplesPerSegment = 24;
}

void SplineFollower::SetPoints(std::vector<glm::vec3> value) {
    points = std::move(value);
    BuildTable();
    if (points.size() >= 2) Apply();
}

void SplineFollower::BuildTable() {
    table.clear();
    totalLength = 0;
    if (points.size() < 2) return;
    size_t segments = points.size() - 1;
    // One entry per sample plus the leading zero: three points make two segments and 49 entries.
    table.reserve(segments * SamplesPerSegment + 1);
    table.push_back(0);
    glm::vec3 last = points.front();
    for (size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= SamplesPerSegment; ++k) {
            glm::vec3 p = TweenPath::CatmullRom(points, s, static_cast<float>(k) / SamplesPerSegment);
            totalLength += glm::length(p - last);
            table.push_back(totalLength);
            last = p;
        }
}

glm::vec3 SplineFollower::Evaluate(float at) const {
    if (points.empty()) return glm::vec3(0);
    if (points.size() == 1 || table.size() < 2) return points.front();
    // All points coincide, so there is no length to divide up.
    if (totalLength <= 0) return points.front();
    float d = std::clamp(at, 0.0f, 1.0f) * totalLength;
    // Finds the first entry beyond d; the one before it starts the span holding d. At the very end
    // nothing lies beyond, so the index is held to the last span and frac comes out as 1.
    auto it = std::upper_bound(table.begin(), table.end(), d);
    size_t i = it == table.begin() ? 0 : static_cast<size_t>(it - table.begin()) - 1;
    i = std::min(i, table.size() - 2);
    float span = table[i + 1] - table[i];
    float frac = span > 0 ? (d - table[i]) / span : 0.0f;
    // For i = 30 and frac = 0.5, u is 30.5 / 24, about 1.27: segment 1, 0.27 of the way through.
    float u = (static_cast<float>(i) + frac) / SamplesPerSegment;  // spline parameter, segments as whole units
    size_t seg = std::min(static_cast<size_t>(u), points.size() - 2);
    return TweenPath::CatmullRom(points, seg, std::clamp(u - static_cast<float>(seg), 0.0f, 1.0f));
}

glm::vec3 SplineFollower::Tangent(float at) const {
    // Samples a little to each side, at most 1% of the path or 0.05 units: a length of 20 gives
    // 0.0025. At the ends clamping makes the difference one-sided.
    float step = totalLength > 0 ? std::min(0.01f, 0.05f / totalLength) : 0.01f;
    float a = std::clamp(at - step, 0.0f, 1.0f), b = std::clamp(at + step, 0.0f, 1.0f);
    glm::vec3 d = Evaluate(b) - Evaluate(a);
    float len = glm::length(d);
    return len > 1e-8f ? d / len : glm::vec3(0, 0, 1);
}

void SplineFollower::SetPercent(float value) {
    percent = std::clamp(value, 0.0f, 1.0f);
    // Lets Clamp mode raise the event again at the next end it reaches.
    endRaised = false;
    Apply();
}

void SplineFollower::Restart() {
    percent = direction == SplineDirection::Forward ? 0.0f : 1.0f;
    endRaised = false;
    follow = true;
    Apply();
}

void SplineFollower::Update() {
    if (follow) Move(Time::deltaTime);
}

void SplineFollower::Move(float seconds) {
    if (points.size() < 2 || seconds <= 0) return;
    // Fraction of the path per second. A followDuration of 4 gives 0.25; a speed of 2 on a length
    // of 10 gives 0.2.
    float rate = followDuration > 0 ? 1.0f / followDuration : (totalLength > 0 ? followSpeed / totalLength : 0.0f);
    float step = rate * seconds * (direction == SplineDirection::Forward ? 1.0f : -1.0f);
    if (step == 0) return;
    float next = percent + step;
    int ends = 0;  // ends reached this step
    switch (wrapMode) {
        case SplineWrapMode::Clamp:
            if (next >= 1 || next <= 0) {
                next = std::clamp(next, 0.0f, 1.0f);
                // Update keeps calling while the follower rests at the end, so the flag limits the
                // event to one raise per arrival.
                if (!endRaised) ends = 1;
                endRaised = true;
            } else {
                endRaised = false;
            }
            break;
        case SplineWrapMode::Loop:
            while (next > 1 && ends < 1000) {
                // Subtracting 1 keeps the overshoot: 2.3 becomes 0.3 with two ends counted.
                // Exactly 1 is left alone.
                next -= 1;
                ++ends;
            }
            while (next < 0 && ends < 1000) {
                next += 1;
                ++ends;
            }
            break;
        case SplineWrapMode::PingPong:
            for (int guard = 0; guard < 1000 && (next > 1 || next < 0); ++guard) {
                // Reflects the overshoot at the end it crossed, so 1.2 becomes 0.8 and the
                // direction flips.
                next = next > 1 ? 2 - next : -next;
                direction =
                    direction == SplineDirection::Forward ? SplineDirection::Backward : SplineDirection::Forward;
                ++ends;
            }
            break;
    }
    percent = next;
    Apply();
    // A listener may destroy this follower, so the handle is checked before each raise.
    Handle<SplineFollower> alive(this);
    for (int i = 0; i < ends && alive; ++i) OnEndReached.Raise();
}

void SplineFollower::Apply() {
    if (points.size() < 2) return;
    Node* node = GetNode();
    glm::vec3 p = Evaluate(percent);
    if (worldSpace)
        node->SetPosition(p);
    else
        node->SetLocalPosition(p);
    if (!applyRotation) return;
    glm::vec3 dir = Tangent(percent) * (direction == SplineDirection::Forward ? 1.0f : -1.0f);
    glm::vec3 up{0, 1, 0};
    // A look rotation needs an up vector that is not parallel to the direction, so a nearly
    // vertical path uses another axis.
    if (std::abs(glm::dot(dir, up)) > 0.999f) up = {0, 0, -1};
    glm::quat q = glm::quatLookAtLH(dir, up);
    if (worldSpace)
        node->SetRotation(q);
    else
        node->SetLocalRotation(q);
}

}  // namespace engine
