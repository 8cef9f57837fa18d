/*
 * Turns a string into one white texture, kept in a cache, and places it as a single quad on a
 * canvas or in the world. TextRect calls Render, which refreshes the cache, so BuildQuads and
 * CollectWorldQuad must call TextRect before they read cache.texture. Glyphs are measured and
 * rasterised in pixels while layout works in canvas units, and the canvas scale factor converts
 * between the two. OnEnable registers CollectWorldQuad as a world source whether or not a canvas
 * is above.
 */
#include "engine/ui/graphics/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bind.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pixels/Font.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Empty pieces are kept: "a\n\nb" gives "a", "" and "b", and a trailing '\n' adds an empty last
// line. Empty text gives one empty line, so the result always has an element.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Pixels per canvas unit. A world label has no canvas and gets 1, so its glyphs are rasterised at
// fontSize pixels.
float ScaleOf(const Graphic& g) {
    Canvas* canvas = g.GetCanvas();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

}  // namespace

// Rounded to the nearest pixel: size 40 at scale 1.5 gives 60. A very small scale still gives 1,
// never 0.
int Text::PixelSize() const { return std::max(1, static_cast<int>(std::lround(fontSize * ScaleOf(*this)))); }

// 0 stands for "do not wrap", and also covers a rectangle narrower than one pixel. Fractions are
// cut off, so 100.7 pixels wrap at 100.
int Text::WrapWidthPixels() const {
    if (horizontalOverflow != HorizontalWrapMode::Wrap) return 0;
    float width = GetRectTransform()->Rect().width * ScaleOf(*this);
    return width >= 1 ? static_cast<int>(width) : 0;
}

const Text::Rendered& Text::Render() const {
    int px = PixelSize();
    int wrap = WrapWidthPixels();
    // A null texture never counts as a hit, so after a render that gave no texture the next call
    // tries again.
    if (cache.texture && cache.text == text && cache.pixelSize == px && cache.wrapWidth == wrap) return cache;
    cache.text = text;
    cache.pixelSize = px;
    cache.wrapWidth = wrap;
    // Dropped before the empty test, so clearing the text leaves no old texture behind to draw.
    cache.texture.reset();
    if (text.empty()) return cache;
    // Drawn white and tinted when drawn, so colour changes and fades never re-render the glyphs.
    if (wrap > 0) {
        cache.texture = Font::RenderTextWrapped(text, px, Colors::White, wrap);
    } else if (text.find('\n') != std::string::npos) {
        // Text with breaks goes through the wrapping renderer even when unwrapped. It gets one
        // pixel more than the widest measured line, to leave the breaks to '\n' alone.
        int widest = 1;
        for (const auto& line : Lines(text)) widest = std::max(widest, Font::Measure(line, px).x);
        cache.texture = Font::RenderTextWrapped(text, px, Colors::White, widest + 1);
    } else {
        cache.texture = Font::RenderText(text, px, Colors::White);
    }
    return cache;
}

glm::vec2 Text::PreferredSize() const {
    if (text.empty()) return glm::vec2(0);
    int px = PixelSize();
    float scale = ScaleOf(*this);
    auto lines = Lines(text);
    int widest = 0;
    for (const auto& line : lines) widest = std::max(widest, Font::Measure(line, px).x);
    float height = static_cast<float>(Font::LineHeight(px)) * static_cast<float>(lines.size());
    // Measured in pixels, then divided back: two lines of 60 pixels at scale 1.5 are 80 canvas
    // units high.
    return glm::vec2(static_cast<float>(widest), height) / scale;
}

UIRect Text::TextRect() const {
    const Rendered& rendered = Render();
    if (!rendered.texture) return {};
    float scale = ScaleOf(*this);
    glm::vec2 size = glm::vec2(rendered.texture->Width(), rendered.texture->Height()) / scale;
    UIRect r = GetRectTransform()->Rect();
    glm::vec2 f = AnchorFraction(alignment);
    // The fraction shares out the free space: text 120 wide in a rectangle of 200 moves 40 at
    // fraction 0.5. Text larger than the rectangle makes the difference negative and spills over
    // its edges.
    return {r.x + (r.width - size.x) * f.x, r.y + (r.height - size.y) * f.y, size.x, size.y};
}

void Text::BuildQuads(std::vector<UIQuad>& out, float alpha) const {
    UIRect r = TextRect();
    if (r.width <= 0 || r.height <= 0) return;
    glm::mat4 toScreen = GetRectTransform()->LocalToScreen();
    UIQuad quad;
    quad.texture = cache.texture;
    quad.color = GetColor();
    quad.color.a *= alpha;
    // Corners and uv run in the same order, starting at the rectangle's (x, y), so both arrays
    // must change together.
    std::array<glm::vec2, 4> local = {glm::vec2{r.x, r.y}, glm::vec2{r.x + r.width, r.y},
                                      glm::vec2{r.x + r.width, r.y + r.height}, glm::vec2{r.x, r.y + r.height}};
    static constexpr std::array<glm::vec2, 4> uv = {glm::vec2{0, 0}, glm::vec2{1, 0}, glm::vec2{1, 1}, glm::vec2{0, 1}};
    for (int i = 0; i < 4; ++i) quad.corners[i] = glm::vec2(toScreen * glm::vec4(local[i], 0, 1));
    quad.uv = uv;
    out.push_back(std::move(quad));
}

// ---- World labels ----

bool Text::IsWorldLabel() const { return GetCanvas() == nullptr; }

std::array<glm::vec3, 4> Text::WorldCorners() const {
    UIRect r = TextRect();
    glm::mat4 m = GetNode()->LocalToWorld();
    auto at = [&m](float x, float y) {
        // 200 canvas units become 2 world units before the node's own scale applies.
        return glm::vec3(m * glm::vec4(x * WorldUnitsPerCanvasUnit, y * WorldUnitsPerCanvasUnit, 0, 1));
    };
    return {at(r.x, r.y), at(r.x + r.width, r.y), at(r.x + r.width, r.y + r.height), at(r.x, r.y + r.height)};
}

// Called per camera. The cheap tests come first, so text is rendered only for a camera that sees
// the node's layer. The canvas is looked up on each call, so moving the label under or out of a
// canvas needs no new registration.
void Text::CollectWorldQuad(const Camera& camera, std::vector<WorldQuad>& out) const {
    if (!IsActiveAndEnabled() || GetColor().a <= 0 || text.empty()) return;
    if (!camera.CanSee(GetNode()->Layer()) || !IsWorldLabel()) return;
    UIRect r = TextRect();
    if (r.width <= 0 || r.height <= 0) return;
    WorldQuad quad;
    quad.texture = cache.texture.get();  // held by the cache for the frame
    quad.corners = WorldCorners();
    quad.color = GetColor();
    quad.sortingLayer = SortingLayers::IndexOf(sortingLayerName);
    quad.sortingOrder = sortingOrder;
    quad.layer = GetNode()->Layer();
    out.push_back(quad);
}

void Text::OnEnable() { worldSource = Renderer::AddWorldSource(engine::Bind(this, &Text::CollectWorldQuad)); }

void Text::OnDisable() { worldSource = {}; }

}  // namespace engine
