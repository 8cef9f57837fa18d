#pragma once
// A region of a texture with a pivot and a scale (pixels per world unit). Sprite::Get(name) loads
// assets/Sprites/<name>.png when the file exists, else placeholder art for the name (a shape and
// colour derived from the name, the name as a small label, made when first drawn or read); either
// way cached by name.
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>

#include "engine/render/pixels/Texture.h"

namespace engine {

class Sprite final {
public:
    // Lookup and creation
    static std::shared_ptr<Sprite> Get(const std::string& name);  // never null for a non-empty name
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture);  // whole texture
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture, glm::vec4 rectPx,
                                          glm::vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
    static void Put(const std::string& name, std::shared_ptr<Sprite> sprite);  // makes Get(name) return it
    static void ClearCache();
    static void SetAssetFolder(
        std::string folder);  // holds Sprites/; default: assets/ beside the binary, else ./assets
    static const std::string& AssetFolder();
    static constexpr int PlaceholderSize = 128;  // pixels, square

    // Queries
    const std::string& Name() const { return name; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture; }
    glm::vec4 Rect() const { return rect; }    // x, y, width, height in pixels; x, y from the texture's top-left
    glm::vec2 Pivot() const { return pivot; }  // 0..1 of the rect, from its bottom-left
    float PixelsPerUnit() const { return pixelsPerUnit; }
    glm::vec2 Size() const;  // world units at scale 1
    glm::vec4 Uv() const;    // uMin, vMin, uMax, vMax with v up (0 = texture bottom)
    bool IsPlaceholder() const { return placeholder; }

private:
    Sprite() = default;
    static std::shared_ptr<Sprite> MakePlaceholder(const std::string& name);

    std::string name;
    std::shared_ptr<Texture> texture;
    glm::vec4 rect{0};
    glm::vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    bool placeholder = false;
};

}  // namespace engine
