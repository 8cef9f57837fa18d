/*
 * Tracks the enabled masks as unowned pointers, added in OnEnable and erased in OnDisable, and
 * computes the rectangle's geometry. WorldCorners carries local corners out to the world;
 * ContainsWorldPoint brings the point into local space, so rotation and scale need no special
 * case.
 */
#include "engine/render/SpriteMask.h"

#include <algorithm>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Node.h"

namespace engine {

namespace {

std::vector<SpriteMask*>& EnabledMasks() {
    static std::vector<SpriteMask*> list;
    return list;
}

}  // namespace

const std::vector<SpriteMask*>& SpriteMask::AllEnabled() { return EnabledMasks(); }

void SpriteMask::OnEnable() { EnabledMasks().push_back(this); }

void SpriteMask::OnDisable() { std::erase(EnabledMasks(), this); }

std::array<glm::vec3, 4> SpriteMask::WorldCorners() const {
    glm::vec2 lo = center - size * 0.5f, hi = center + size * 0.5f;
    glm::mat4 m = GetNode()->LocalToWorld();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

bool SpriteMask::ContainsWorldPoint(glm::vec3 world) const {
    glm::vec3 local = GetNode()->InverseTransformPoint(world);
    glm::vec2 lo = center - size * 0.5f, hi = center + size * 0.5f;
    // Local z is ignored, and points exactly on the border count as inside.
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

}  // namespace engine
