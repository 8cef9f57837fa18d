#pragma once
// A sphere: `Center` in local space; the radius grows with the largest axis of the node's world scale.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
public:
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }  // local units

    glm::vec3 WorldCenter() const;
    float WorldRadius() const;

    Bounds WorldBounds() const override;
    std::optional<SurfaceHit> IntersectRay(const Ray& ray, float maxDistance) const override;
    bool Overlaps(const Collider& other) const override;
    bool ContainsPoint(glm::vec3 world) const override;

private:
    float radius = 0.5f;
};

}  // namespace engine
