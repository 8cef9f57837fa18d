/*
 * Assembles the small scene parts of the dressing templates. The node-building functions put one
 * component on a node, set it up and return that component, so a caller reaches a new node through
 * it. Sprites go through SizeSprite first, which may replace the registered sprite of that name.
 */
#include "content/dressing/DressingArt.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/graphics/Text.h"

namespace DressingArt {

// World size is pixels divided by pixels-per-unit, so the longer side of the rect decides: 128
// pixels asked at 3.2 units gives 40 pixels per unit. Real art, unknown names, empty names and
// sizes of zero or less are left alone.
void SizeSprite(const std::string& name, float worldSize) {
    if (name.empty() || worldSize <= 0) return;
    auto sprite = engine::Sprite::Get(name);
    if (!sprite || !sprite->IsPlaceholder()) return;
    glm::vec4 rect = sprite->Rect();
    float pixels = std::max(rect.z, rect.w);
    // Already at this size, so a template built again does not make a new sprite each time.
    if (std::abs(sprite->PixelsPerUnit() - pixels / worldSize) < 1e-3f) return;
    auto resized = engine::Sprite::Create(name, sprite->GetTexture(), rect, sprite->Pivot(), pixels / worldSize);
    engine::Sprite::Put(name, resized);
}

engine::SpriteRenderer* AddSprite(engine::Node* parent, const std::string& nodeName, const std::string& sprite,
                                  float worldSize, int sortingOrder, glm::vec3 localPosition) {
    engine::Node* node = engine::Node::Create(nodeName, parent);
    node->SetLocalPosition(localPosition);
    // Sized before the renderer is given the name, so a lookup at that moment finds the resized
    // sprite.
    SizeSprite(sprite, worldSize);
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    // With an empty name the renderer starts without a picture, as the wardrobe book's pages do.
    if (!sprite.empty()) renderer->SetSprite(sprite);
    renderer->SetSortingOrder(sortingOrder);
    return renderer;
}

engine::Text* AddLabel(engine::Node* parent, const std::string& nodeName, const std::string& text, int sortingOrder,
                       glm::vec3 localPosition) {
    engine::Node* node = engine::Node::Create(nodeName, parent);
    node->SetLocalPosition(localPosition);
    return AddLabel(node, text, sortingOrder);
}

engine::Text* AddLabel(engine::Node* node, const std::string& text, int sortingOrder) {
    auto* label = node->AddComponent<engine::Text>(text);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    label->SetSortingOrder(sortingOrder);
    return label;
}

engine::BoxCollider* AddBox(engine::Node* node, glm::vec3 size) {
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
}

engine::ParticleSystem* AddStarBurst(engine::Node* parent, const std::string& nodeName, int count, int sortingOrder) {
    auto* particles = engine::Node::Create(nodeName, parent)->AddComponent<engine::ParticleSystem>();
    particles->playOnAwake = false;
    particles->looping = false;
    particles->duration = 0.5f;
    particles->startLifetime = 0.8f;
    particles->startSpeed = 3;
    particles->startSize = 0.3f;
    // The whole count leaves at time 0 of the burst.
    particles->bursts.push_back({0, count});
    particles->sprite = "Star";
    particles->sortingOrder = sortingOrder;
    return particles;
}

}  // namespace DressingArt
