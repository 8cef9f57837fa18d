#pragma once
// A box in world space with its own axes: the shape tests of the box collider work on this.
#include <glm/vec3.hpp>

namespace engine {

struct OrientedBox {
    glm::vec3 center{0};
    glm::vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // unit length, orthogonal
    glm::vec3 half{0};                                      // half lengths along the axes, >= 0

    glm::vec3 ClosestPoint(glm::vec3 point) const;
    bool Contains(glm::vec3 point) const;
    bool Intersects(const OrientedBox& other) const;  // separating-axis test, touching counts
    glm::vec3 HalfExtentsAabb() const;                // half size of the enclosing axis-aligned box
};

}  // namespace engine
