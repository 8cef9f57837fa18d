/*
 * Turns names into shared sprites and pixel regions into world sizes and texture coordinates. Get
 * asks a cache, then tries a PNG below the asset folder, then falls back to generated art whose
 * pixels come from a callback given to the texture. Both routes end in Create, which clamps the
 * region. Cache and folder share one state, but changing the folder leaves cached sprites as they
 * are until ClearCache or Put.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <unordered_map>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Resources.h"
#include "engine/render/pixels/Font.h"

namespace engine {

namespace {

struct State {
    std::unordered_map<std::string, std::shared_ptr<Sprite>> cache;
    std::string assetFolder;  // empty: Paths::AssetsPath()
};

State& S() {
    static State s;
    return s;
}

// FNV-1a: stable across runs and platforms, so a name always gets the same placeholder.
uint32_t HashName(const std::string& name) {
    uint32_t h = 2166136261u;
    // Unsigned overflow wraps by definition, and unsigned char keeps bytes above 127 from being
    // sign-extended; equal hashes on every platform need both.
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// Inputs run 0..1. c is the spread between strongest and weakest channel, x the middle channel
// before the lift m is added. For h = 0.5, s = 0.55, v = 0.92: c = x = 0.506, sector 3, result
// about (0.414, 0.92, 0.92).
Color Hsv(float h, float s, float v) {
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h * 6.0f, 2.0f) - 1)), m = v - c;
    int sector = static_cast<int>(h * 6.0f) % 6;
    glm::vec3 rgb = sector == 0   ? glm::vec3{c, x, 0}
                    : sector == 1 ? glm::vec3{x, c, 0}
                    : sector == 2 ? glm::vec3{0, c, x}
                    : sector == 3 ? glm::vec3{0, x, c}
                    : sector == 4 ? glm::vec3{x, 0, c}
                                  : glm::vec3{c, 0, x};
    return {rgb.r + m, rgb.g + m, rgb.b + m, 1};
}

// Signed distance (pixels, negative inside) of a point from one of the placeholder shapes centred at 0.
float ShapeDistance(int shape, glm::vec2 p, float r) {
    switch (shape) {
        case 0:  // circle
            return std::sqrt(p.x * p.x + p.y * p.y) - r;
        case 1: {  // rounded square
            float k = r * 0.25f;
            // Folds the point into one quadrant and measures from the centre of the corner circle.
            // With r = 62, k is 15.5; the point (62, 0) gives q = (15.5, -46.5) and a distance of
            // 15.5 + 0 - 15.5 = 0, exactly on the edge.
            glm::vec2 q = glm::abs(p) - glm::vec2(r - k);
            return std::sqrt(std::max(q.x, 0.0f) * std::max(q.x, 0.0f) + std::max(q.y, 0.0f) * std::max(q.y, 0.0f)) +
                   std::min(std::max(q.x, q.y), 0.0f) - k;
        }
        case 2:  // diamond
            // The factor is about 1/sqrt(2). It turns the sum into a perpendicular distance, so
            // the outline is as thick as on the circle.
            return (std::fabs(p.x) + std::fabs(p.y) - r) * 0.7071f;
        case 3: {  // hexagon
            glm::vec2 q = glm::abs(p);
            return std::max(q.x * 0.866f + q.y * 0.5f, q.y) - r * 0.9f;
        }
        default: {  // triangle pointing up (image y grows downwards)
            // d1 is the base and d2 both slanted sides, mirrored by fabs; max keeps what lies
            // inside all of them. For r = 62 the base is at y = 46.5 and the tip at y = -55.8.
            float d1 = p.y - r * 0.75f;
            float d2 = (-p.y * 0.5f + std::fabs(p.x) * 0.866f) - r * 0.45f;
            return std::max(d1, d2);
        }
    }
}

// Source-over blending with colour not premultiplied by alpha; i is the index of the pixel's red
// byte. White at alpha 0.5 over an empty pixel gives outA = 0.5 and v = 0.5 / 0.5 = 1, so the
// colour stays white instead of darkening.
void Blend(std::vector<uint8_t>& dst, size_t i, Color c) {
    float a = c.a, inv = 1 - a;
    float da = dst[i + 3] / 255.0f;
    float outA = a + da * inv;
    for (int k = 0; k < 3; ++k) {
        float d = dst[i + k] / 255.0f;
        // Two fully transparent inputs give outA = 0, which must not be divided by.
        float v = outA > 0 ? (c[k] * a + d * da * inv) / outA : 0;
        dst[i + k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    dst[i + 3] = static_cast<uint8_t>(std::clamp(outA, 0.0f, 1.0f) * 255.0f + 0.5f);
}

void DrawLabel(std::vector<uint8_t>& pixels, int size, const std::string& name) {
    // The label is the last path segment: "Icons/Star" shows "Star", and a trailing slash leaves
    // nothing to draw.
    std::string label = name.substr(name.find_last_of('/') == std::string::npos ? 0 : name.find_last_of('/') + 1);
    if (label.empty()) return;  // art without a label is still usable
    std::shared_ptr<Texture> text = Font::RenderTextFitting(label, size - 8, 20, 10, Colors::Black);
    if (!text) return;
    int w = std::min(text->Width(), size - 4), h = std::min(text->Height(), size);
    int ox = (size - w) / 2, oy = (size - h) / 2;
    // A light band behind the label keeps it readable on any colour.
    for (int y = oy; y < oy + h; ++y)
        for (int x = std::max(ox - 2, 0); x < std::min(ox + w + 2, size); ++x)
            Blend(pixels, (static_cast<size_t>(y) * size + x) * 4, {1, 1, 1, 0.6f});
    const auto& src = text->Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stepped by the text's own width, not w, because w may have been cut to fit
            // the image.
            const uint8_t* s = &src[(static_cast<size_t>(y) * text->Width() + x) * 4];
            if (s[3] == 0) continue;
            Blend(pixels, (static_cast<size_t>(y + oy) * size + x + ox) * 4,
                  {s[0] / 255.0f, s[1] / 255.0f, s[2] / 255.0f, s[3] / 255.0f});
        }
}

// The art of a placeholder: a shape and colour derived from the name, the name as a label.
std::vector<uint8_t> PlaceholderPixels(const std::string& name, int size) {
    uint32_t h = HashName(name);
    // Shape and hue read the hash differently, so names sharing a shape can still differ in
    // colour. A hash of 1000 gives shape 0 and hue (1000 >> 8) % 360 = 3 degrees.
    int shape = static_cast<int>(h % 5);
    Color fill = Hsv(static_cast<float>((h >> 8) % 360) / 360.0f, 0.55f, 0.92f);
    Color edge = {fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1};
    std::vector<uint8_t> pixels(static_cast<size_t>(size) * size * 4, 0);
    float r = size * 0.5f - 2;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Samples at pixel centres relative to the image centre: at size 128, x runs from
            // -63.5 to 63.5, which keeps the shapes symmetric.
            glm::vec2 p{x + 0.5f - size * 0.5f, y + 0.5f - size * 0.5f};
            float d = ShapeDistance(shape, p, r);
            if (d > 0.5f) continue;
            // The outline covers distances above -3 up to 0.5. Alpha is 1 at -0.5 and 0.5 at 0, so
            // only the outermost pixel fades.
            Color c = d > -3.0f ? edge : fill;
            c.a = std::clamp(0.5f - d, 0.0f, 1.0f);  // a one-pixel soft edge
            size_t i = (static_cast<size_t>(y) * size + x) * 4;
            for (int k = 0; k < 3; ++k) pixels[i + k] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
            pixels[i + 3] = static_cast<uint8_t>(c.a * 255.0f + 0.5f);
        }
    DrawLabel(pixels, size, name);
    return pixels;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Get(const std::string& name) {
    if (name.empty()) return nullptr;
    auto& s = S();
    if (auto it = s.cache.find(name); it != s.cache.end()) return it->second;
    std::shared_ptr<Sprite> sprite;
    std::string relative = "Sprites/" + name + ".png";
    if (Resources::IsSafeRelativePath(relative)) {
        std::string path = AssetFolder() + "/" + relative;
        // With an error code, a failed file query returns false instead of throwing, and the name
        // gets a placeholder. A missing file is not logged; one that fails to load is.
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) {
            if (auto texture = Texture::LoadPng(path))
                sprite = Create(name, texture);
            else
                Log::Error("Sprite: \"" + path + "\" is unreadable; using placeholder art for \"" + name + "\"");
        }
    } else {
        Log::Warning("Sprite: \"" + name + "\" is not a safe asset name; using placeholder art");
    }
    if (!sprite) sprite = MakePlaceholder(name);
    // Placeholders are cached too, so a PNG added later is not noticed while the entry remains.
    s.cache[name] = sprite;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture) {
    // The size is read in a statement of its own because the next one moves the texture away. A
    // null texture gives an empty rect.
    glm::vec4 rect{0, 0, texture ? texture->Width() : 0, texture ? texture->Height() : 0};
    return Create(std::move(name), std::move(texture), rect);
}

std::shared_ptr<Sprite> Sprite::Create(std::string name, std::shared_ptr<Texture> texture, glm::vec4 rectPx,
                                       glm::vec2 pivot, float pixelsPerUnit) {
    // The constructor is private, so std::make_shared could not call it.
    auto sprite = std::shared_ptr<Sprite>(new Sprite());
    sprite->name = std::move(name);
    if (texture) {
        // Keep the region inside the texture so UVs never sample outside it.
        float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
        // Position is clamped before size, since the space left depends on it: in a texture 64
        // wide, x = 50 with width 30 becomes width 14.
        rectPx.x = std::clamp(rectPx.x, 0.0f, w);
        rectPx.y = std::clamp(rectPx.y, 0.0f, h);
        rectPx.z = std::clamp(rectPx.z, 0.0f, w - rectPx.x);
        rectPx.w = std::clamp(rectPx.w, 0.0f, h - rectPx.y);
    }
    sprite->texture = std::move(texture);
    sprite->rect = rectPx;
    sprite->pivot = pivot;
    // Size() divides by this value, so zero or negative input falls back to 100.
    sprite->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return sprite;
}

// Null removes the entry, and the next Get(name) resolves the name afresh. Holders of the old
// sprite keep it.
void Sprite::Put(const std::string& name, std::shared_ptr<Sprite> sprite) {
    if (sprite)
        S().cache[name] = std::move(sprite);
    else
        S().cache.erase(name);
}

void Sprite::ClearCache() { S().cache.clear(); }

void Sprite::SetAssetFolder(std::string folder) { S().assetFolder = std::move(folder); }

const std::string& Sprite::AssetFolder() {
    auto& s = S();
    if (!s.assetFolder.empty()) return s.assetFolder;
    static std::string fallback;
    fallback = Paths::AssetsPath();
    return fallback;
}

glm::vec2 Sprite::Size() const { return glm::vec2(rect.z, rect.w) / pixelsPerUnit; }

// In a 100x100 texture, the rect (0, 0, 50, 25) gives u 0..0.5 and v 0.75..1. A missing or
// zero-sized texture yields the full range and avoids a division by zero.
glm::vec4 Sprite::Uv() const {
    if (!texture || texture->Width() == 0 || texture->Height() == 0) return {0, 0, 1, 1};
    float w = static_cast<float>(texture->Width()), h = static_cast<float>(texture->Height());
    // rect y counts from the top; v counts from the bottom.
    return {rect.x / w, 1 - (rect.y + rect.w) / h, (rect.x + rect.z) / w, 1 - rect.y / h};
}

// The callback captures the name by value because it may run long after this call has returned.
std::shared_ptr<Sprite> Sprite::MakePlaceholder(const std::string& name) {
    // Made when first drawn or read: a headless run looks up far more art than it ever draws.
    auto texture = Texture::Deferred(PlaceholderSize, PlaceholderSize,
                                     [name] { return PlaceholderPixels(name, PlaceholderSize); });
    texture->SetName("placeholder:" + name);
    auto sprite = Create(name, texture);
    sprite->placeholder = true;
    return sprite;
}

}  // namespace engine
