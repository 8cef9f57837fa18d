#pragma once
// An oriented box: `Center` and `Size` in the node's local space, turned and scaled with the node.
#include "engine/physics/Collider.h"
#include "engine/physics/OrientedBox.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    glm::vec3 Size() const { return size; }
    void SetSize(glm::vec3 value) { size = value; }  // full edge lengths, local units

    Bounds WorldBounds() const override;
    std::optional<SurfaceHit> IntersectRay(const Ray& ray, float maxDistance) const override;
    bool Overlaps(const Collider& other) const override;
    bool ContainsPoint(glm::vec3 world) const override;

    OrientedBox WorldBox() const;  // the node's rotation and world scale applied (a skewing parent is ignored)

private:
    glm::vec3 size{1};
};

}  // namespace engine
