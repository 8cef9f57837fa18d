#pragma once
// A ray and a plane in world space, shared by cameras and physics.
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0};
    glm::vec3 direction{0, 0, 1};  // normalised
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    glm::vec3 normal{0, 0, -1};
    float distance = 0;  // signed distance of the origin from the plane along the normal
    Plane() = default;
    Plane(glm::vec3 inNormal, glm::vec3 inPoint)
        : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, inPoint)) {}
    // Distance along the ray to the plane; false when parallel or behind the origin.
    bool Raycast(const Ray& ray, float& enter) const {
        float denom = glm::dot(ray.direction, normal);
        float num = -glm::dot(ray.origin, normal) - distance;
        if (std::abs(denom) < 1e-6f) {
            enter = 0;
            return false;
        }
        enter = num / denom;
        return enter > 0;
    }
};

}  // namespace engine
