#pragma once
// A mask shape in the world: a rectangle on its node's plane (size and centre in the node's units,
// turned and scaled with the node). Sprites whose mask interaction is VisibleInsideMask draw only
// inside the enabled masks their camera can see (the union of them); other sprites ignore masks. The
// mask itself draws nothing. Masks that overlap each other draw a masked sprite once per mask there.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

enum class SpriteMaskInteraction { None, VisibleInsideMask };

class SpriteMask final : public Behaviour {
public:
    glm::vec2 Size() const { return size; }
    void SetSize(glm::vec2 value) { size = value; }
    glm::vec2 Center() const { return center; }
    void SetCenter(glm::vec2 value) { center = value; }

    std::array<glm::vec3, 4> WorldCorners() const;   // bl, br, tr, tl
    bool ContainsWorldPoint(glm::vec3 world) const;  // seen along the node's z

    // Renderer internal
    static const std::vector<SpriteMask*>& AllEnabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec2 size{1, 1};
    glm::vec2 center{0, 0};
};

}  // namespace engine
