#pragma once
// Base of everything a canvas draws (images, texts). A graphic with RaycastTarget on takes the
// pointer over its rectangle; its colour multiplies what it draws, and the canvas groups above
// multiply its alpha.
#include <array>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/common/Color.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Texture;
class RectTransform;
class Canvas;

// One textured quad in screen pixels; a triangle repeats its last corner. Corners bl, br, tr, tl.
struct UIQuad {
    std::shared_ptr<Texture> texture;  // null: a flat colour
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uv{};  // per corner, v up (0 = texture bottom)
    Color color{1};
};

// What a canvas sends to the renderer, in order.
struct UIDrawCommand {
    enum class Kind { Quad, PushClip, PopClip };
    Kind kind = Kind::Quad;
    UIQuad quad;
    UIRect clip;  // PushClip: screen pixels
};

class Graphic : public Behaviour, public IColorTarget {
public:
    // Look
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }

    // Hits
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    // Off: the graphic still takes UI presses but does not hide the world's colliders under it
    // (an invisible full-screen catcher that forwards touches while scene objects stay tappable).
    bool BlocksWorld() const { return blocksWorld; }
    void SetBlocksWorld(bool value) { blocksWorld = value; }
    virtual bool HitsScreenPoint(glm::vec2 screen) const;  // inside the rectangle (default)

    // Geometry
    RectTransform* GetRectTransform() const;  // added with the graphic
    Canvas* GetCanvas() const;
    // Appends the quads to draw in screen pixels; alpha is the canvas groups' product.
    virtual void BuildQuads(std::vector<UIQuad>& out, float alpha) const = 0;

protected:
    void OnAttached() override;  // adds a RectTransform to the node when it has none

private:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;
    bool blocksWorld = true;
};

}  // namespace engine
