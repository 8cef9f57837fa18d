#pragma once
// What the renderer hands to overlays (the UI canvas, effects): quads in screen pixels, origin at
// the bottom-left, y up, on the current target (the frame or a render texture). Quads wait in
// batches, one draw per batch: a quad joins the latest batch of its texture when nothing waiting
// after that batch touches its pixels, so every pixel still sees its quads in the order they came
// and the image is the same as drawing them one by one. A clip rect change flushes. A quad that
// can only cover (an opaque texture or a solid colour, at full alpha) is drawn without blending,
// which gives the same bytes for less work.
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/common/Color.h"
#include "engine/render/pixels/Texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class RenderContext final {
public:
    // Drawing
    // corners: bl, br, tr, tl. uv: uMin, vMin, uMax, vMax with v up (0 = texture bottom). Null texture: solid colour.
    void DrawQuad(const Texture* texOrNull, const std::array<glm::vec2, 4>& screenCorners, Color color,
                  glm::vec4 uv = {0, 0, 1, 1});
    // A convex polygon (3 or more points in order, either winding) with a texture coordinate per point.
    void DrawPolygon(const Texture* texOrNull, const std::vector<glm::vec2>& screenPoints,
                     const std::vector<glm::vec2>& uvs, Color color);
    void DrawRect(const Texture* texOrNull, glm::vec4 xywh, Color color, glm::vec4 uv = {0, 0, 1, 1});
    void PushClipRect(glm::vec4 xywh);  // intersected with the current clip; screen pixels, bottom-left origin
    void PopClipRect();
    void Flush();  // sends the pending batch

    // Queries
    glm::ivec2 TargetSize() const { return targetSize; }
    int QuadCount() const { return quadCount; }  // drawn since the context was made

    // Renderer internal
    RenderContext(SDL_Renderer* renderer, glm::ivec2 targetSize);
    ~RenderContext();
    RenderContext(const RenderContext&) = delete;
    RenderContext& operator=(const RenderContext&) = delete;

private:
    struct Vertex {  // layout of SDL_Vertex
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    struct Batch {
        SDL_Texture* texture = nullptr;  // null: solid colour
        bool blend = true;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
    };
    // Tiles of the target a quad's bounds cover, inclusive; empty when it lies wholly outside.
    struct TileSpan {
        int x0, y0, x1, y1;
        bool Empty() const { return x1 < x0 || y1 < y0; }
    };
    TileSpan Cover(const Vertex* vertices, int count) const;
    Batch& BatchFor(SDL_Texture* texture, bool blend, TileSpan span);  // marks the span as drawn by the batch
    bool Blends(const Texture* texOrNull, uint8_t alpha) const;
    void ApplyClip();

    SDL_Renderer* renderer = nullptr;
    glm::ivec2 targetSize{0};
    std::vector<glm::vec4> clipStack;  // x, y, w, h, bottom-left origin
    std::vector<Batch> batches;        // the first batchCount wait, in draw order; the rest keep their memory
    int batchCount = 0;
    int tileSize = 16;
    glm::ivec2 tiles{0};
    std::vector<int> tileBatch;  // per tile: the last waiting batch that draws there, -1 none
    TileSpan dirty{0, 0, -1, -1};
    int quadCount = 0;
    bool opaqueSkipsBlend = false;
};

}  // namespace engine
