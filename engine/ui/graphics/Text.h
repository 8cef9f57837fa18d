#pragma once
// A label: UTF-8 text (Chinese included) drawn through engine::Font in its colour, placed in its
// rectangle by Alignment. Lines break at '\n' and, with Wrap, at the rectangle's width. The font size
// is in canvas units; the glyphs are rasterised at the screen's size so they stay sharp. Without a
// usable font the label draws nothing (the font reports the error once). Labels do not take the
// pointer unless RaycastTarget is switched on, so a caption never blocks what lies under it.
//
// A label with no Canvas above it is a world label: every camera draws it on its node's plane
// (position, rotation and scale of the node), WorldUnitsPerCanvasUnit world units per canvas unit,
// sorted with the sprites by its own sorting layer and order. World labels are not clipped by
// sprite masks and canvas groups do not fade them; their colour's alpha does.
#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/graphics/Graphic.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };

struct WorldQuad;
class Camera;

class Text : public Graphic {
public:
    static constexpr float WorldUnitsPerCanvasUnit = 0.01f;  // a 40-unit font is 0.4 world units tall

    Text() { SetRaycastTarget(false); }
    explicit Text(std::string value) : Text() { text = std::move(value); }

    // Content
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }
    int FontSize() const { return fontSize; }
    void SetFontSize(int value) { fontSize = value < 1 ? 1 : value; }
    TextAnchor Alignment() const { return alignment; }
    void SetAlignment(TextAnchor value) { alignment = value; }
    HorizontalWrapMode HorizontalOverflow() const { return horizontalOverflow; }
    void SetHorizontalOverflow(HorizontalWrapMode value) { horizontalOverflow = value; }

    // Measures, canvas units
    glm::vec2 PreferredSize() const;  // the whole text on unwrapped lines
    UIRect TextRect() const;          // where the rendered text sits, local to the pivot; empty without a font

    // World sorting (world labels only; a canvas orders its own graphics)
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string value) { sortingLayerName = std::move(value); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }
    bool IsWorldLabel() const;                      // no Canvas on its node or above
    std::array<glm::vec3, 4> WorldCorners() const;  // bl, br, tr, tl of the rendered text; all at the node without text

    void BuildQuads(std::vector<UIQuad>& out, float alpha) const override;

protected:
    void OnEnable() override;  // joins the world draw (it draws only while no canvas is above)
    void OnDisable() override;

private:
    void CollectWorldQuad(const Camera& camera, std::vector<WorldQuad>& out) const;

    struct Rendered {
        std::shared_ptr<Texture> texture;
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
    };
    const Rendered& Render() const;  // cached until the text, size or wrap width change
    int PixelSize() const;
    int WrapWidthPixels() const;

    std::string text;
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    mutable Rendered cache;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    Subscription worldSource;
};

}  // namespace engine
