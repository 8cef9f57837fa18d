#pragma once
// A volume on a node that rays and triggers see. Shapes are BoxCollider and SphereCollider.
// The node's transform places it (rotation and non-uniform scale included); the node's layer (0..31)
// is what layer masks test. A collider counts only while it is enabled and its node is active.
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/common/Ray.h"
#include "engine/render/Bounds.h"

namespace engine {

class Collider : public Behaviour {
public:
    ~Collider() override;

    // Switches
    bool IsTrigger() const { return isTrigger; }
    void SetIsTrigger(bool value) { isTrigger = value; }
    bool IsLive() const;  // enabled, node active, not being destroyed

    // Shape, in the node's local space
    glm::vec3 Center() const { return center; }
    void SetCenter(glm::vec3 value) { center = value; }

    // Queries, in world space
    virtual Bounds WorldBounds() const = 0;  // the enclosing axis-aligned box
    // Distance along the ray to the surface and the hit point and normal; empty on a miss, beyond
    // maxDistance, or when the ray starts inside the volume.
    struct SurfaceHit {
        float distance;
        glm::vec3 point;
        glm::vec3 normal;
    };
    virtual std::optional<SurfaceHit> IntersectRay(const Ray& ray, float maxDistance) const = 0;
    virtual bool Overlaps(const Collider& other) const = 0;  // volumes touch or intersect
    virtual bool ContainsPoint(glm::vec3 world) const = 0;

protected:
    void OnAttached() override;  // joins the physics registry
    void OnDisable() override;   // ends this collider's trigger pairs at once, while both sides still exist

private:
    friend class Physics;
    bool isTrigger = false;
    glm::vec3 center{0};
    long registryIndex = -1;
};

}  // namespace engine
