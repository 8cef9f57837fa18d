#pragma once
// One collider hit by a ray. The handles read null once the collider or node is destroyed.
#include <glm/vec3.hpp>

#include "engine/core/Handle.h"

namespace engine {

class Collider;
class Node;

struct RaycastHit {
    Handle<Collider> collider;
    Handle<Node> node;
    glm::vec3 point{0};   // world space
    glm::vec3 normal{0};  // surface normal at the point, world space, unit length
    float distance = 0;   // from the ray's origin, world units
};

}  // namespace engine
