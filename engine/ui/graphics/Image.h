#pragma once
// A sprite or a flat colour filling its rectangle. Filled images show only FillAmount of it:
// horizontally, vertically, or as a sweep around the centre (Radial360), a corner (Radial90) or an
// edge's middle (Radial180). PreserveAspect fits the sprite inside the rectangle without stretching.
#include <memory>
#include <string>

#include "engine/ui/graphics/Graphic.h"

namespace engine {

class Sprite;

enum class ImageType { Simple, Sliced, Tiled, Filled };  // Sliced and Tiled draw as Simple
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
// FillOrigin values, by method: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
// Radial90 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; Radial180 0 bottom, 1 left, 2 top, 3 right;
// Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).

class Image : public Graphic {
public:
    Image() = default;
    explicit Image(std::shared_ptr<Sprite> sprite) : sprite(std::move(sprite)) {}

    // Picture
    const std::shared_ptr<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<Sprite> value) { sprite = std::move(value); }
    void SetSprite(const std::string& spriteName);  // Sprite::Get; empty name clears
    void SetSprite(std::nullptr_t) { sprite.reset(); }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }
    void SetNativeSize();  // the rectangle takes the sprite's pixel size

    // Fill
    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    float FillAmount() const { return fillAmount; }  // 0..1; values outside are clamped
    void SetFillAmount(float value);
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value & 3; }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }

    // Geometry: the drawn area in the unit square of the rectangle (0..1, bottom-left origin), as
    // rectangles (bl, br, tr, tl) and right triangles with axis-aligned legs (horizontal-leg end,
    // right-angle corner, vertical-leg end, the last repeated), so each maps onto the sprite exactly.
    // Radial sweeps measure angles in the unit square: an eighth of Radial360 reaches a corner.
    std::vector<std::array<glm::vec2, 4>> FilledShape() const;
    UIRect DrawnRect() const;  // local canvas units, after PreserveAspect

    void BuildQuads(std::vector<UIQuad>& out, float alpha) const override;

private:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;
};

}  // namespace engine
