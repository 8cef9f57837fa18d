/*
 * Turns a sphere given in local space into a world center and radius, and bases its bounds, ray,
 * overlap and point tests on these two. Both are computed from the node on each call, so a moved
 * node needs no update here. Overlap and point tests compare squared distances, which avoids a
 * square root, and count touching as a hit.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WorldAffine.h"

namespace engine {

glm::vec3 SphereCollider::WorldCenter() const { return WorldAffine::Of(*GetNode()).Point(Center()); }

float SphereCollider::WorldRadius() const {
    // Absolute values keep a mirrored node's radius positive: radius 0.5 with scale (1, -3, 2)
    // gives 1.5.
    glm::vec3 s = glm::abs(GetNode()->LossyScale());
    return std::abs(radius) * std::max({s.x, s.y, s.z});
}

Bounds SphereCollider::WorldBounds() const { return {WorldCenter(), glm::vec3(WorldRadius())}; }

std::optional<Collider::SurfaceHit> SphereCollider::IntersectRay(const Ray& ray, float maxDistance) const {
    float dirLength = glm::length(ray.direction);
    float r = WorldRadius();
    // A near-zero direction cannot be normalized, and a sphere without size has no surface to hit.
    if (dirLength < 1e-12f || r <= 0) return std::nullopt;
    glm::vec3 dir = ray.direction / dirLength;
    glm::vec3 c = WorldCenter();
    glm::vec3 oc = ray.origin - c;
    float cDist = glm::dot(oc, oc) - r * r;
    if (cDist < 0) return std::nullopt;  // starts inside
    float b = glm::dot(oc, dir);
    // Solves t*t + 2*b*t + cDist = 0 for the nearer root. From 5 units away, aimed at the center
    // of a sphere of radius 1, b is -5, cDist 24 and disc 1, so t is 4.
    float disc = b * b - cDist;
    if (disc < 0 || b > 0) return std::nullopt;  // misses, or points away
    float t = -b - std::sqrt(disc);
    if (t < 0 || t > maxDistance) return std::nullopt;
    glm::vec3 point = ray.origin + dir * t;
    return SurfaceHit{t, point, glm::normalize(point - c)};
}

bool SphereCollider::Overlaps(const Collider& other) const {
    glm::vec3 c = WorldCenter();
    float r = WorldRadius();
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&other)) {
        float rr = r + sphere->WorldRadius();
        glm::vec3 d = sphere->WorldCenter() - c;
        return glm::dot(d, d) <= rr * rr;
    }
    if (auto* box = dynamic_cast<const BoxCollider*>(&other)) {
        // A center inside the box is its own closest point, so the distance is 0 and the two
        // overlap.
        glm::vec3 d = box->WorldBox().ClosestPoint(c) - c;
        return glm::dot(d, d) <= r * r;
    }
    return false;
}

bool SphereCollider::ContainsPoint(glm::vec3 world) const {
    glm::vec3 d = world - WorldCenter();
    float r = WorldRadius();
    return glm::dot(d, d) <= r * r;
}

}  // namespace engine
