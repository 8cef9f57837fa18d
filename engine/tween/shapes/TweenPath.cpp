/*
 * Flattens a path into straight pieces once, at construction, and records the length walked at
 * each sample. Evaluate turns a fraction of the total length into a position by searching that
 * table, which keeps the speed even however unevenly the points are spaced. The samples and their
 * cumulative lengths share indices, so they must change together.
 */
#include "engine/tween/shapes/TweenPath.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

TweenPath::TweenPath(std::vector<glm::vec3> inPoints, PathType inType) : points(std::move(inPoints)), type(inType) {
    if (points.empty()) return;
    samples.push_back(points.front());
    for (size_t s = 0; s + 1 < points.size(); ++s) {
        if (type == PathType::Linear) {
            samples.push_back(points[s + 1]);
        } else {
            for (int i = 1; i <= CurveSamples; ++i)
                samples.push_back(CatmullRom(points, s, static_cast<float>(i) / CurveSamples));
        }
    }
    cumulative.resize(samples.size());
    cumulative[0] = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        cumulative[i] = cumulative[i - 1] + glm::length(samples[i] - samples[i - 1]);
}

// Gives points[s] at u = 0 and points[s + 1] at u = 1, so both indices must exist.
glm::vec3 TweenPath::CatmullRom(const std::vector<glm::vec3>& points, size_t s, float u) {
    const glm::vec3& p1 = points[s];
    const glm::vec3& p2 = points[s + 1];
    const glm::vec3& p0 = s > 0 ? points[s - 1] : p1;
    const glm::vec3& p3 = s + 2 < points.size() ? points[s + 2] : p2;
    float u2 = u * u, u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

glm::vec3 TweenPath::Evaluate(float t) const {
    if (samples.empty()) return glm::vec3(0);
    // With no length to walk, the position stays at the first sample until t reaches 1.
    if (samples.size() == 1 || Length() <= 0) return t >= 1 ? points.back() : samples.front();
    t = std::clamp(t, 0.0f, 1.0f);
    float wanted = t * Length();
    auto it = std::lower_bound(cumulative.begin(), cumulative.end(), wanted);
    // A wanted length of 0 finds index 0, but a piece needs a sample before it, hence the minimum
    // of 1. With cumulative {0, 4, 10} and t = 0.5, wanted is 5, i is 2 and f is 1/6.
    size_t i = std::clamp<size_t>(it - cumulative.begin(), 1, samples.size() - 1);
    float span = cumulative[i] - cumulative[i - 1];
    float f = span > 0 ? (wanted - cumulative[i - 1]) / span : 1.0f;
    return samples[i - 1] + (samples[i] - samples[i - 1]) * f;
}

}  // namespace engine
