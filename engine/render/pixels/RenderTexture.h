#pragma once
// An off-screen target a camera renders into (Camera::SetTargetTexture). Reading the pixels draws
// the cameras that target it first, so the bytes always show the current scene.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/pixels/Texture.h"

namespace engine {

class RenderTexture final {
public:
    static std::shared_ptr<RenderTexture> Create(int width, int height);  // sizes clamp to 1..8192
    ~RenderTexture();

    int Width() const { return width; }
    int Height() const { return height; }

    // Read back, top row first like an image file; sizes are exactly width*height*3 or *4.
    std::vector<uint8_t> ReadPixelsRgb();
    std::vector<uint8_t> ReadPixelsRgba();

    // The contents as a texture, to show on a sprite or UI image; refreshed by each draw into it.
    std::shared_ptr<Texture> AsTexture() const { return texture; }

    // Renderer internal
    uint64_t DrawnRevision() const { return drawnRevision; }
    void MarkDrawn(uint64_t revision) { drawnRevision = revision; }

private:
    RenderTexture(int width, int height);
    int width = 0;
    int height = 0;
    std::shared_ptr<Texture> texture;  // render-target texture; CPU bytes filled by reads
    uint64_t drawnRevision = 0;
};

}  // namespace engine
