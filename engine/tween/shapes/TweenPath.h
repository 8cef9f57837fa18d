#pragma once
// A path through points, walked at constant speed: Evaluate(t) is the point at fraction t of its length.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/tween/TweenTypes.h"

namespace engine {

class TweenPath final {
public:
    TweenPath() = default;
    TweenPath(std::vector<glm::vec3> points, PathType type);  // the walk starts at points[0]

    glm::vec3 Evaluate(float t) const;  // t is clamped to 0..1; an empty path gives the origin
    float Length() const { return cumulative.empty() ? 0 : cumulative.back(); }
    const std::vector<glm::vec3>& Points() const { return points; }

    // The point at `u` (0..1) of the uniform Catmull-Rom segment from points[segment] to
    // points[segment + 1]; the ends repeat their outer point, so the curve starts and stops on the points.
    static glm::vec3 CatmullRom(const std::vector<glm::vec3>& points, size_t segment, float u);

private:
    static constexpr int CurveSamples = 16;  // straight pieces per curved segment, for the length table

    std::vector<glm::vec3> points;
    PathType type = PathType::Linear;
    std::vector<glm::vec3> samples;  // the path flattened into straight pieces
    std::vector<float> cumulative;   // length walked at each sample
};

}  // namespace engine
