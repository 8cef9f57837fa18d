/*
 * Answers geometry and visibility questions about a sprite placed at a node. Enabling installs the
 * renderer and joins a list of unowned pointers; disabling leaves that list. Corners come from the
 * sprite's size and pivot through the node's matrix, and the bounds are built from those corners.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/core/Node.h"
#include "engine/render/frame/Renderer.h"

namespace engine {

namespace {

std::vector<SpriteRenderer*>& EnabledSprites() {
    static std::vector<SpriteRenderer*> list;
    return list;
}

uint64_t nextCreation = 1;

}  // namespace

SpriteRenderer::SpriteRenderer(const std::string& spriteName) : sprite(Sprite::Get(spriteName)) {}

void SpriteRenderer::SetSprite(const std::string& spriteName) {
    sprite = spriteName.empty() ? nullptr : Sprite::Get(spriteName);
}

const std::vector<SpriteRenderer*>& SpriteRenderer::AllEnabled() { return EnabledSprites(); }

// Enabling and disabling leave this number alone, whereas they do change the place in the enabled
// list.
void SpriteRenderer::OnAttached() { creationIndex = nextCreation++; }

void SpriteRenderer::OnEnable() {
    Renderer::Install();
    EnabledSprites().push_back(this);
}

void SpriteRenderer::OnDisable() { std::erase(EnabledSprites(), this); }

bool SpriteRenderer::IsVisible() const {
    return sprite && sprite->GetTexture() && color.a > 0.0f && IsActiveAndEnabled();
}

std::array<glm::vec3, 4> SpriteRenderer::WorldCorners() const {
    glm::vec2 size = sprite ? sprite->Size() : glm::vec2(0);
    // The pivot lands on the node's origin: size (2, 1) with pivot (0.5, 0) spans (-1, 0) to (1,
    // 1). Without a sprite all four corners collapse onto the node.
    glm::vec2 lo = sprite ? -sprite->Pivot() * size : glm::vec2(0), hi = lo + size;
    glm::mat4 m = GetNode()->LocalToWorld();
    auto at = [&m](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0, 1)); };
    return {at(lo.x, lo.y), at(hi.x, lo.y), at(hi.x, hi.y), at(lo.x, hi.y)};
}

Bounds SpriteRenderer::WorldBounds() const {
    if (!sprite) return {GetNode()->Position(), glm::vec3(0)};
    auto corners = WorldCorners();
    // Starts from a real corner; starting from zero would stretch the box to the world origin.
    glm::vec3 lo = corners[0], hi = corners[0];
    for (const auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return Bounds::FromMinMax(lo, hi);
}

bool SpriteRenderer::ContainsWorldPoint(glm::vec3 world) const {
    if (!sprite) return false;
    glm::vec3 local = GetNode()->InverseTransformPoint(world);
    glm::vec2 size = sprite->Size();
    glm::vec2 lo = -sprite->Pivot() * size, hi = lo + size;
    return local.x >= lo.x && local.x <= hi.x && local.y >= lo.y && local.y <= hi.y;
}

}  // namespace engine
