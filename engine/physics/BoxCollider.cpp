/*
 * Answers ray, overlap and containment queries for a box, deriving its world shape from the node
 * on each call. Bounds, containment and box-to-box overlap go through WorldBox, built from
 * rotation and scale; IntersectRay uses the node's affine map instead, so under a skewing parent
 * the two can differ.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <limits>

#include "engine/core/Node.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/WorldAffine.h"

namespace engine {

OrientedBox BoxCollider::WorldBox() const {
    const Node* n = GetNode();
    OrientedBox box;
    glm::quat rotation = n->Rotation();
    glm::vec3 scale = glm::abs(n->LossyScale());
    box.center = WorldAffine::Of(*n).Point(Center());
    glm::mat3 axes = glm::mat3_cast(rotation);
    for (int i = 0; i < 3; ++i) box.axis[i] = axes[i];
    // Half extents stay non-negative for a mirrored node or negative size: size -2 at scale 3
    // gives 3.
    box.half = glm::abs(size) * scale * 0.5f;
    return box;
}

Bounds BoxCollider::WorldBounds() const {
    OrientedBox box = WorldBox();
    return {box.center, box.HalfExtentsAabb()};
}

std::optional<Collider::SurfaceHit> BoxCollider::IntersectRay(const Ray& ray, float maxDistance) const {
    // Slab test in the box's local space; an affine map keeps the ray parameter, so t stays a world distance
    // as long as the world direction has unit length.
    WorldAffine toWorld = WorldAffine::Of(*GetNode());
    float dirLength = glm::length(ray.direction);
    if (dirLength < 1e-12f) return std::nullopt;
    glm::vec3 worldDir = ray.direction / dirLength;
    glm::vec3 half = glm::abs(size) * 0.5f;

    // Cheap reject first: the sphere around the box's world bounds.
    glm::vec3 extents =
        glm::abs(toWorld.m[0]) * half.x + glm::abs(toWorld.m[1]) * half.y + glm::abs(toWorld.m[2]) * half.z;
    glm::vec3 toCenter = toWorld.Point(Center()) - ray.origin;
    float along = glm::dot(toCenter, worldDir);
    float r2 = glm::dot(extents, extents);
    float r = std::sqrt(r2);
    // Drops a sphere wholly behind the origin, one that starts past maxDistance, or one whose
    // centre lies further than r from the ray's line.
    if (along < -r || along - r > maxDistance || glm::dot(toCenter, toCenter) - along * along > r2) return std::nullopt;

    float det = glm::determinant(toWorld.m);
    if (std::abs(det) < 1e-12f) return std::nullopt;  // squashed flat: nothing to hit
    glm::mat3 toLocal = glm::inverse(toWorld.m);
    glm::vec3 o = toLocal * (ray.origin - toWorld.t);
    glm::vec3 d = toLocal * worldDir;
    glm::vec3 lo = Center() - half, hi = Center() + half;

    float tNear = -std::numeric_limits<float>::infinity();
    float tFar = std::numeric_limits<float>::infinity();
    int nearAxis = -1;
    float nearSign = 0;
    for (int i = 0; i < 3; ++i) {
        // Parallel to this pair of faces: outside the slab the ray can never enter, inside it the
        // slab sets no limit, and a division by d[i] would be useless.
        if (std::abs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t1 = (lo[i] - o[i]) / d[i];
        float t2 = (hi[i] - o[i]) / d[i];
        float sign = -1;  // entering through the low face, whose normal points down the axis
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        // The ray is in the box from the latest entry to the earliest exit: entries 2, 5, 3 and
        // exits 9, 8, 7 give tNear 5 on axis 1 and tFar 7, a hit.
        if (t1 > tNear) {
            tNear = t1;
            nearAxis = i;
            nearSign = sign;
        }
        tFar = std::min(tFar, t2);
        if (tNear > tFar) return std::nullopt;
    }
    if (nearAxis < 0 || tNear < 0 || tNear > maxDistance) return std::nullopt;  // behind, inside, or too far

    glm::vec3 localNormal{0};
    localNormal[nearAxis] = nearSign;
    // The inverse transpose keeps the normal perpendicular to its face under non-uniform scale.
    glm::vec3 normal = glm::normalize(glm::transpose(toLocal) * localNormal);
    return SurfaceHit{tNear, ray.origin + worldDir * tNear, normal};
}

bool BoxCollider::Overlaps(const Collider& other) const {
    if (auto* box = dynamic_cast<const BoxCollider*>(&other)) return WorldBox().Intersects(box->WorldBox());
    // Mixed pairs are left to the sphere, which must not hand them back here or the two would
    // recurse.
    if (auto* sphere = dynamic_cast<const SphereCollider*>(&other)) return sphere->Overlaps(*this);
    return false;
}

bool BoxCollider::ContainsPoint(glm::vec3 world) const { return WorldBox().Contains(world); }

}  // namespace engine
