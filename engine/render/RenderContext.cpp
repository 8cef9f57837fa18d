/*
 * Gathers quads and convex polygons into one vertex and index list and sends them to SDL in as few
 * calls as it can. Drawing appends to the list; a change of texture or clip rect, or the end of
 * the context, flushes it. Callers use coordinates with y up from the bottom of the target, and
 * the conversion to SDL's y-down happens as vertices are stored and clips applied.
 */
#include "engine/render/RenderContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, glm::ivec2 targetSize)
    : renderer(renderer), targetSize(targetSize) {
    vertices.reserve(4 * 256);
    indices.reserve(6 * 256);
    SDL_RenderSetClipRect(renderer, nullptr);
}

RenderContext::~RenderContext() {
    Flush();
    // The clip is renderer state that outlives this object, so a clip still pushed is removed,
    // after the flush that needs it.
    if (renderer && !clipStack.empty()) SDL_RenderSetClipRect(renderer, nullptr);
}

void RenderContext::DrawQuad(const Texture* tex, const std::array<glm::vec2, 4>& corners, Color color, glm::vec4 uv) {
    if (!renderer || color.a <= 0.0f) return;
    SDL_Texture* gpu = tex ? tex->GpuTexture(renderer) : nullptr;
    if (tex && !gpu) return;  // logged by the texture
    // A batch has a single texture, with null for plain colour, so the waiting vertices must go
    // out before batchGpu changes.
    if (!vertices.empty() && (gpu != batchGpu)) Flush();
    batchGpu = gpu;
    int base = static_cast<int>(vertices.size());
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    // v counts up from the texture's bottom; SDL's t counts down from its top.
    const glm::vec2 texCoords[4] = {{uv.x, 1 - uv.y}, {uv.z, 1 - uv.y}, {uv.z, 1 - uv.w}, {uv.x, 1 - uv.w}};
    for (int i = 0; i < 4; ++i)
        vertices.push_back({corners[i].x, static_cast<float>(targetSize.y) - corners[i].y, r, g, b, a, texCoords[i].x,
                            texCoords[i].y});
    // Two triangles share the diagonal from corner 0 to corner 2, so the corners must come in
    // order around the quad. The base offset is needed because earlier shapes sit in the same
    // list.
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    ++quadCount;
}

void RenderContext::DrawPolygon(const Texture* tex, const std::vector<glm::vec2>& points,
                                const std::vector<glm::vec2>& uvs, Color color) {
    if (!renderer || color.a <= 0.0f || points.size() < 3 || uvs.size() != points.size()) return;
    SDL_Texture* gpu = tex ? tex->GpuTexture(renderer) : nullptr;
    if (tex && !gpu) return;
    if (!vertices.empty() && (gpu != batchGpu)) Flush();
    batchGpu = gpu;
    int base = static_cast<int>(vertices.size());
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    for (size_t i = 0; i < points.size(); ++i)
        vertices.push_back(
            {points[i].x, static_cast<float>(targetSize.y) - points[i].y, r, g, b, a, uvs[i].x, 1 - uvs[i].y});
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)  // a fan: the polygon is convex
        for (int k : {0, i, i + 1}) indices.push_back(base + k);
    // Counts the polygon once, however many triangles it has.
    ++quadCount;
}

void RenderContext::DrawRect(const Texture* tex, glm::vec4 r, Color color, glm::vec4 uv) {
    DrawQuad(tex, {glm::vec2{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}}, color, uv);
}

void RenderContext::PushClipRect(glm::vec4 r) {
    // A nested clip can only shrink its parent: {80, 50, 40, 20} inside {0, 0, 100, 100} becomes
    // {80, 50, 20, 20}. Rects that do not meet get a size of zero, not a negative one.
    if (!clipStack.empty()) {
        glm::vec4 p = clipStack.back();
        float x0 = std::max(r.x, p.x), y0 = std::max(r.y, p.y);
        float x1 = std::min(r.x + r.z, p.x + p.z), y1 = std::min(r.y + r.w, p.y + p.w);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    // Waiting shapes were drawn under the previous clip, so they must reach SDL before it changes.
    Flush();
    clipStack.push_back(r);
    ApplyClip();
}

void RenderContext::PopClipRect() {
    if (clipStack.empty()) return;
    Flush();
    clipStack.pop_back();
    ApplyClip();
}

void RenderContext::ApplyClip() {
    if (clipStack.empty()) {
        SDL_RenderSetClipRect(renderer, nullptr);
        return;
    }
    glm::vec4 r = clipStack.back();
    // Rounds outward so partly covered pixels stay visible. With a target height of 720, {10.4,
    // 20.5, 30.2, 10} gives x 10 to 41 and y 689 to 700, a rect of 31 x 11.
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.z));
    int top = targetSize.y - static_cast<int>(std::ceil(r.y + r.w));
    int bottom = targetSize.y - static_cast<int>(std::floor(r.y));
    SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};  // an empty clip still hides everything
    SDL_RenderSetClipRect(renderer, &rect);
}

void RenderContext::Flush() {
    if (vertices.empty() || !renderer) return;
    // SDL walks the array by this stride, reading position, colour and texture coordinates from
    // one interleaved vertex: two floats, four bytes and two floats make 20 with no padding.
    static_assert(sizeof(Vertex) == 20, "vertex layout");
    const Vertex* v = vertices.data();
    SDL_RenderGeometryRaw(renderer, batchGpu, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->r),
                          sizeof(Vertex), &v->u, sizeof(Vertex), static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), sizeof(int));
    // clear() keeps the capacity, so the next batch reuses the memory.
    vertices.clear();
    indices.clear();
}

}  // namespace engine
