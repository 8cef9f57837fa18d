#pragma once
// A coloured outline around the sprite of this node's SpriteRenderer, drawn just behind it.
// The outline shape is built from the sprite's alpha when switched on or refreshed; call Refresh()
// after changing the sprite so the outline follows it.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/common/Color.h"
#include "engine/render/pixels/Texture.h"

namespace engine {

class SpriteRenderer;

class Outline final : public Behaviour {
public:
    // Switch
    bool OutlineEnabled() const { return on; }
    void SetOutlineEnabled(bool value);
    void Refresh();  // rebuilds the outline from the current sprite

    // Look
    Color OutlineColor() const { return color; }
    void SetOutlineColor(Color value) { color = value; }
    int WidthPx() const { return widthPx; }  // in sprite pixels
    void SetWidthPx(int value);

    // Renderer internal
    bool ShouldDraw() const;  // on, enabled, built for the current sprite
    const std::shared_ptr<Texture>& OutlineTexture() const {
        return texture;
    }  // sprite rect grown by WidthPx each side

protected:
    void OnEnable() override;
    void LateUpdate() override;  // rebuilds when the sprite changed while on
    void OnDisable() override;

private:
    void Build();

    bool on = false;
    Color color{1, 0.9f, 0.2f, 1};
    int widthPx = 6;
    std::shared_ptr<Texture> texture;
    const void* builtFor = nullptr;  // the sprite the texture was built from
    Handle<SpriteRenderer> target;
};

}  // namespace engine
