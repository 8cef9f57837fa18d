#pragma once
// A node's local-to-world transform as a 3x3 matrix and a translation: cheaper than the 4x4 path for the
// many shape tests a ray query makes (no 4x4 products, no 4x4 inverse).
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Node.h"

namespace engine {

struct WorldAffine {
    glm::mat3 m{1};  // columns: the node's local axes in world space, scaled
    glm::vec3 t{0};  // the node's world position

    static WorldAffine Of(const Node& node) {
        WorldAffine local;
        local.m = glm::mat3_cast(node.LocalRotation());
        glm::vec3 s = node.LocalScale();
        local.m[0] *= s.x;
        local.m[1] *= s.y;
        local.m[2] *= s.z;
        local.t = node.LocalPosition();
        if (!node.Parent()) return local;
        WorldAffine parent = Of(*node.Parent());
        return {parent.m * local.m, parent.m * local.t + parent.t};
    }
    glm::vec3 Point(glm::vec3 local) const { return m * local + t; }
};

}  // namespace engine
