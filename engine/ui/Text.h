#pragma once
// A label: UTF-8 text (Chinese included) drawn through engine::Font in its colour, placed in its
// rectangle by Alignment. Lines break at '\n' and, with Wrap, at the rectangle's width. The font size
// is in canvas units; the glyphs are rasterised at the screen's size so they stay sharp. Without a
// usable font the label draws nothing (the font reports the error once). Labels do not take the
// pointer unless RaycastTarget is switched on, so a caption never blocks what lies under it.
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };

class Text : public Graphic {
public:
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

    void BuildQuads(std::vector<UIQuad>& out, float alpha) const override;

private:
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
};

}  // namespace engine
