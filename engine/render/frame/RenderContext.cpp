#include "engine/render/frame/RenderContext.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// How far back a quad looks for a batch of its texture; past it, it starts a new one.
constexpr int MaxBatchesSearched = 64;

}  // namespace

RenderContext::RenderContext(SDL_Renderer* renderer, glm::ivec2 targetSize)
    : renderer(renderer), targetSize(targetSize) {
    // At most 128 tiles a side, so a big render texture keeps a small table.
    int side = std::max({targetSize.x, targetSize.y, 1});
    tileSize = std::max(16, (side + 127) / 128);
    tiles = {std::max(1, (targetSize.x + tileSize - 1) / tileSize),
             std::max(1, (targetSize.y + tileSize - 1) / tileSize)};
    tileBatch.assign(static_cast<size_t>(tiles.x) * tiles.y, -1);
    SDL_RenderSetClipRect(renderer, nullptr);
    // SDL's software blender is left as it was: its sums are its own.
    SDL_RendererInfo info{};
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) opaqueSkipsBlend = !(info.flags & SDL_RENDERER_SOFTWARE);
}

bool RenderContext::Blends(const Texture* tex, uint8_t alpha) const {
    // On the GPU, blending a source of alpha 255 leaves exactly the source. Call after the
    // texture's upload, which finds whether it is opaque.
    return !opaqueSkipsBlend || alpha != 255 || (tex && !tex->GpuCopyOpaque());
}

RenderContext::~RenderContext() {
    Flush();
    if (renderer && !clipStack.empty()) SDL_RenderSetClipRect(renderer, nullptr);
}

RenderContext::TileSpan RenderContext::Cover(const Vertex* v, int count) const {
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, v[i].x), x1 = std::max(x1, v[i].x);
        y0 = std::min(y0, v[i].y), y1 = std::max(y1, v[i].y);
    }
    bool finite = std::isfinite(x0) && std::isfinite(x1) && std::isfinite(y0) && std::isfinite(y1);
    if (!finite) return {0, 0, tiles.x - 1, tiles.y - 1};  // cannot tell where it lands: everywhere
    // A pixel beyond each side, so rounding in the rasteriser never reaches outside the span.
    x0 -= 1, y0 -= 1, x1 += 1, y1 += 1;
    if (x1 < 0 || y1 < 0 || x0 >= static_cast<float>(targetSize.x) || y0 >= static_cast<float>(targetSize.y))
        return {0, 0, -1, -1};
    auto tile = [this](float at, int count) {
        float index = std::floor(at / static_cast<float>(tileSize));
        return static_cast<int>(std::clamp(index, 0.0f, static_cast<float>(count - 1)));
    };
    return {tile(x0, tiles.x), tile(y0, tiles.y), tile(x1, tiles.x), tile(y1, tiles.y)};
}

RenderContext::Batch& RenderContext::BatchFor(SDL_Texture* texture, bool blend, TileSpan span) {
    int below = -1;  // the last batch already drawing under the quad
    for (int y = span.y0; y <= span.y1; ++y) {
        const int* row = &tileBatch[static_cast<size_t>(y) * tiles.x];
        for (int x = span.x0; x <= span.x1; ++x) below = std::max(below, row[x]);
    }
    // Any batch of the texture from `below` on may take it: nothing after that batch touches its pixels.
    int chosen = -1;
    for (int i = batchCount - 1; i >= std::max({below, batchCount - MaxBatchesSearched, 0}); --i)
        if (batches[static_cast<size_t>(i)].texture == texture && batches[static_cast<size_t>(i)].blend == blend) {
            chosen = i;
            break;
        }
    if (chosen < 0) {
        chosen = batchCount++;
        if (batches.size() < static_cast<size_t>(batchCount)) batches.emplace_back();
        batches[static_cast<size_t>(chosen)].texture = texture;
        batches[static_cast<size_t>(chosen)].blend = blend;
    }
    for (int y = span.y0; y <= span.y1; ++y) {
        int* row = &tileBatch[static_cast<size_t>(y) * tiles.x];
        for (int x = span.x0; x <= span.x1; ++x) row[x] = chosen;
    }
    if (dirty.Empty())
        dirty = span;
    else
        dirty = {std::min(dirty.x0, span.x0), std::min(dirty.y0, span.y0), std::max(dirty.x1, span.x1),
                 std::max(dirty.y1, span.y1)};
    return batches[static_cast<size_t>(chosen)];
}

void RenderContext::DrawQuad(const Texture* tex, const std::array<glm::vec2, 4>& corners, Color color, glm::vec4 uv) {
    if (!renderer || color.a <= 0.0f) return;
    if (tex && tex->GpuCopyStale() && batchCount > 0) Flush();  // quads waiting show the pixels they were given
    SDL_Texture* gpu = tex ? tex->GpuTexture(renderer) : nullptr;
    if (tex && !gpu) return;  // logged by the texture
    ++quadCount;
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    // v counts up from the texture's bottom; SDL's t counts down from its top.
    const glm::vec2 texCoords[4] = {{uv.x, 1 - uv.y}, {uv.z, 1 - uv.y}, {uv.z, 1 - uv.w}, {uv.x, 1 - uv.w}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i)
        quad[i] = {corners[i].x,  static_cast<float>(targetSize.y) - corners[i].y, r, g, b, a, texCoords[i].x,
                   texCoords[i].y};
    TileSpan span = Cover(quad, 4);
    if (span.Empty()) return;  // wholly outside the target
    Batch& batch = BatchFor(gpu, Blends(tex, a), span);
    int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), quad, quad + 4);
    for (int i : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + i);
}

void RenderContext::DrawPolygon(const Texture* tex, const std::vector<glm::vec2>& points,
                                const std::vector<glm::vec2>& uvs, Color color) {
    if (!renderer || color.a <= 0.0f || points.size() < 3 || uvs.size() != points.size()) return;
    if (tex && tex->GpuCopyStale() && batchCount > 0) Flush();
    SDL_Texture* gpu = tex ? tex->GpuTexture(renderer) : nullptr;
    if (tex && !gpu) return;
    ++quadCount;
    const uint8_t r = ToByte(color.r), g = ToByte(color.g), b = ToByte(color.b), a = ToByte(color.a);
    std::vector<Vertex> polygon;
    polygon.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i)
        polygon.push_back(
            {points[i].x, static_cast<float>(targetSize.y) - points[i].y, r, g, b, a, uvs[i].x, 1 - uvs[i].y});
    TileSpan span = Cover(polygon.data(), static_cast<int>(polygon.size()));
    if (span.Empty()) return;
    Batch& batch = BatchFor(gpu, Blends(tex, a), span);
    int base = static_cast<int>(batch.vertices.size());
    batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)  // a fan: the polygon is convex
        for (int k : {0, i, i + 1}) batch.indices.push_back(base + k);
}

void RenderContext::DrawRect(const Texture* tex, glm::vec4 r, Color color, glm::vec4 uv) {
    DrawQuad(tex, {glm::vec2{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}}, color, uv);
}

void RenderContext::PushClipRect(glm::vec4 r) {
    if (!clipStack.empty()) {
        glm::vec4 p = clipStack.back();
        float x0 = std::max(r.x, p.x), y0 = std::max(r.y, p.y);
        float x1 = std::min(r.x + r.z, p.x + p.z), y1 = std::min(r.y + r.w, p.y + p.w);
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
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
    int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.z));
    int top = targetSize.y - static_cast<int>(std::ceil(r.y + r.w));
    int bottom = targetSize.y - static_cast<int>(std::floor(r.y));
    SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};  // an empty clip still hides everything
    SDL_RenderSetClipRect(renderer, &rect);
}

void RenderContext::Flush() {
    if (batchCount == 0 || !renderer) return;
    static_assert(sizeof(Vertex) == 20, "vertex layout");
    bool drawBlends = true;  // the renderer's own mode (solid quads) is left blending between flushes
    for (int i = 0; i < batchCount; ++i) {
        Batch& batch = batches[static_cast<size_t>(i)];
        const SDL_BlendMode mode = batch.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
        if (batch.texture)
            SDL_SetTextureBlendMode(batch.texture, mode);
        else if (drawBlends != batch.blend) {
            SDL_SetRenderDrawBlendMode(renderer, mode);
            drawBlends = batch.blend;
        }
        const Vertex* v = batch.vertices.data();
        SDL_RenderGeometryRaw(renderer, batch.texture, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->r),
                              sizeof(Vertex), &v->u, sizeof(Vertex), static_cast<int>(batch.vertices.size()),
                              batch.indices.data(), static_cast<int>(batch.indices.size()), sizeof(int));
        batch.vertices.clear();
        batch.indices.clear();
    }
    if (!drawBlends) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    batchCount = 0;
    for (int y = dirty.y0; y <= dirty.y1; ++y)
        std::fill_n(&tileBatch[static_cast<size_t>(y) * tiles.x + dirty.x0], dirty.x1 - dirty.x0 + 1, -1);
    dirty = {0, 0, -1, -1};
}

}  // namespace engine
