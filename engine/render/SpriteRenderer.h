#pragma once
// Draws a sprite at its node, in world space. Draw order: sorting layer (SortingLayers order), then
// sorting order, then distance from the camera (farther first), then creation order.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/common/Color.h"
#include "engine/render/Bounds.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"

namespace engine {

class Outline;

class SpriteRenderer final : public Behaviour, public IColorTarget {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite) : sprite(std::move(sprite)) {}
    explicit SpriteRenderer(const std::string& spriteName);  // Sprite::Get(spriteName)

    // Sprite
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    void SetSprite(const std::string& spriteName);  // Sprite::Get; empty name clears

    // Look
    Color GetColor() const override { return color; }  // multiplies the sprite's pixels
    void SetColor(Color value) override { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }

    // Masks: VisibleInsideMask draws only inside the enabled SpriteMasks; may change at any time
    SpriteMaskInteraction MaskInteraction() const { return maskInteraction; }
    void SetMaskInteraction(SpriteMaskInteraction value) { maskInteraction = value; }

    // Sorting
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string value) { sortingLayerName = std::move(value); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // Geometry
    Bounds WorldBounds() const;  // of the four transformed corners; empty box at the node without a sprite
    bool ContainsWorldPoint(glm::vec3 world) const;  // inside the sprite's quad, seen along the node's z
    std::array<glm::vec3, 4> WorldCorners() const;   // bl, br, tr, tl (before flips)
    bool IsVisible() const;                          // active, enabled, has a sprite, alpha > 0

    // Renderer internal
    static const std::vector<SpriteRenderer*>& AllEnabled();  // enabled ones, in enable order
    uint64_t CreationIndex() const { return creationIndex; }
    Outline* AttachedOutline() const { return outline.Get(); }

protected:
    void OnAttached() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Outline;
    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
    uint64_t creationIndex = 0;
    Handle<Outline> outline;
};

}  // namespace engine
