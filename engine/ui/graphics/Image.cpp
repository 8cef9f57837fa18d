/*
 * Turns a sprite or flat colour into screen quads. FilledShape describes the visible part as
 * pieces in the unit square, DrawnRect gives the rectangle to draw in, and BuildQuads scales each
 * piece into that rectangle and into the sprite's UV range. Radial fills go through AddSweep,
 * which splits the turn into quarters, and AddQuarter, which cuts each quarter into at most a
 * triangle and a rectangle. Nothing is cached, so a changed setting shows the next time the quads
 * are built.
 */
#include "engine/ui/graphics/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

using Shape = std::array<glm::vec2, 4>;

glm::vec2 RotateClockwise(glm::vec2 d) { return {d.y, -d.x}; }
glm::vec2 RotateCounterClockwise(glm::vec2 d) { return {-d.y, d.x}; }

void AddRect(std::vector<Shape>& out, glm::vec2 a, glm::vec2 b) {
    // Callers pass opposite corners in either order, since a sweep may head left or down.
    glm::vec2 lo = glm::min(a, b), hi = glm::max(a, b);
    if (hi.x - lo.x <= 0 || hi.y - lo.y <= 0) return;
    out.push_back({lo, glm::vec2{hi.x, lo.y}, hi, glm::vec2{lo.x, hi.y}});
}

// A right triangle: corner is the right angle, a and b the other two ends, its legs axis-aligned.
void AddRightTriangle(std::vector<Shape>& out, glm::vec2 a, glm::vec2 corner, glm::vec2 b) {
    // The output order is fixed as horizontal end, corner, vertical end, while a may lie on either
    // leg.
    bool aOnHorizontalLeg = std::abs(a.y - corner.y) < 1e-6f;
    glm::vec2 h = aOnHorizontalLeg ? a : b;
    glm::vec2 v = aOnHorizontalLeg ? b : a;
    if (std::abs(h.x - corner.x) < 1e-7f || std::abs(v.y - corner.y) < 1e-7f) return;  // no area
    out.push_back({h, corner, v, v});
}

// The part of the quarter spanned by u and v from centre c that lies within t of a right angle from u.
void AddQuarter(std::vector<Shape>& out, glm::vec2 c, glm::vec2 u, glm::vec2 v, float t) {
    if (t <= 0) return;
    // A full quarter is handled apart because the tangent grows without bound towards 90 degrees.
    if (t >= 1) {
        AddRect(out, c, c + u + v);
        return;
    }
    float angle = t * std::numbers::pi_v<float> * 0.5f;
    float tangent = std::tan(angle);
    // Up to 45 degrees the sweep's edge meets the side at the end of u, leaving one triangle.
    // Beyond that it meets the side at the end of v: at t = 2/3 the angle is 60 degrees and the
    // cotangent about 0.58, so a triangle covers the first 0.58 of u and a rectangle the rest.
    if (tangent <= 1) {
        AddRightTriangle(out, c, c + u, c + u + v * tangent);
    } else {
        float cotangent = 1 / tangent;
        AddRightTriangle(out, c, c + u * cotangent, c + u * cotangent + v);
        AddRect(out, c + u * cotangent, c + u + v);
    }
}

// Sweeps quarter after quarter: from centre c, starting along start, turning cw or ccw, extents per axis.
void AddSweep(std::vector<Shape>& out, glm::vec2 c, glm::vec2 start, bool clockwise, glm::vec2 extent, int quarters,
              float amount) {
    glm::vec2 dir = start;
    for (int k = 0; k < quarters; ++k) {
        glm::vec2 next = clockwise ? RotateClockwise(dir) : RotateCounterClockwise(dir);
        // An amount of 0.6 over 4 quarters gives 2.4, so t is 1, 1, 0.4 and 0 in turn.
        float t = std::clamp(amount * static_cast<float>(quarters) - static_cast<float>(k), 0.0f, 1.0f);
        AddQuarter(out, c, dir * extent, next * extent, t);
        dir = next;
    }
}

}  // namespace

void Image::SetSprite(const std::string& spriteName) {
    sprite = spriteName.empty() ? nullptr : Sprite::Get(spriteName);
}

void Image::SetFillAmount(float value) { fillAmount = std::clamp(value, 0.0f, 1.0f); }

void Image::SetNativeSize() {
    if (!sprite) return;
    glm::vec4 r = sprite->Rect();
    GetRectTransform()->SetSizeDelta({r.z, r.w});
}

std::vector<std::array<glm::vec2, 4>> Image::FilledShape() const {
    std::vector<Shape> out;
    if (type != ImageType::Filled) {
        AddRect(out, {0, 0}, {1, 1});
        return out;
    }
    float f = fillAmount;
    if (f <= 0) return out;
    bool cw = fillClockwise;
    switch (fillMethod) {
        case FillMethod::Horizontal:
            // Origins 2 and 3 act as 0 and 1 here, since SetFillOrigin keeps 0 to 3 whatever the
            // method.
            if (fillOrigin % 2 == 0)
                AddRect(out, {0, 0}, {f, 1});
            else
                AddRect(out, {1 - f, 0}, {1, 1});
            break;
        case FillMethod::Vertical:
            if (fillOrigin % 2 == 0)
                AddRect(out, {0, 0}, {1, f});
            else
                AddRect(out, {0, 1 - f}, {1, 1});
            break;
        case FillMethod::Radial90: {
            static constexpr glm::vec2 corners[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            static constexpr glm::vec2 cwStarts[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
            // Both directions cover the same quarter from opposite edges: at the bottom-left
            // corner, clockwise starts upwards and counter-clockwise starts to the right.
            glm::vec2 start = cw ? cwStarts[fillOrigin] : RotateClockwise(cwStarts[fillOrigin]);
            AddSweep(out, corners[fillOrigin], start, cw, {1, 1}, 1, f);
            break;
        }
        case FillMethod::Radial180: {
            static constexpr glm::vec2 centres[4] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static constexpr glm::vec2 cwStarts[4] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
            glm::vec2 start = cw ? cwStarts[fillOrigin] : -cwStarts[fillOrigin];
            // The centre lies on an edge, so the sweep reaches half the size along that edge and
            // the full size across it.
            glm::vec2 extent = (fillOrigin % 2 == 0) ? glm::vec2{0.5f, 1} : glm::vec2{1, 0.5f};
            AddSweep(out, centres[fillOrigin], start, cw, extent, 2, f);
            break;
        }
        case FillMethod::Radial360: {
            static constexpr glm::vec2 starts[4] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
            AddSweep(out, {0.5f, 0.5f}, starts[fillOrigin], cw, {0.5f, 0.5f}, 4, f);
            break;
        }
    }
    return out;
}

UIRect Image::DrawnRect() const {
    UIRect r = GetRectTransform()->Rect();
    if (!preserveAspect || !sprite) return r;
    glm::vec4 px = sprite->Rect();
    if (px.z <= 0 || px.w <= 0 || r.width <= 0 || r.height <= 0) return r;
    glm::vec2 pivot = GetRectTransform()->Pivot();
    float spriteRatio = px.z / px.w;
    float rectRatio = r.width / r.height;
    // Shrink the longer side about the pivot, as the rectangle's own point of reference.
    if (rectRatio > spriteRatio) {
        float old = r.width;
        r.width = r.height * spriteRatio;
        // Keeps the pivot in place: a square sprite in a 200 by 100 rectangle with pivot 0.5
        // becomes 100 wide and x moves by 50.
        r.x += (old - r.width) * pivot.x;
    } else {
        float old = r.height;
        r.height = r.width / spriteRatio;
        r.y += (old - r.height) * pivot.y;
    }
    return r;
}

void Image::BuildQuads(std::vector<UIQuad>& out, float alpha) const {
    UIRect r = DrawnRect();
    if (r.width <= 0 || r.height <= 0) return;
    glm::mat4 toScreen = GetRectTransform()->LocalToScreen();
    glm::vec4 uvRange = sprite ? sprite->Uv() : glm::vec4{0, 0, 1, 1};
    Color tint = GetColor();
    tint.a *= alpha;
    for (const auto& shape : FilledShape()) {
        UIQuad quad;
        quad.texture = sprite ? sprite->GetTexture() : nullptr;
        quad.color = tint;
        for (int i = 0; i < 4; ++i) {
            // The same unit-square point sets both the corner and its UV, so a partial fill crops
            // the sprite instead of squeezing it.
            glm::vec2 local{r.x + shape[i].x * r.width, r.y + shape[i].y * r.height};
            quad.corners[i] = glm::vec2(toScreen * glm::vec4(local, 0, 1));
            quad.uv[i] = {uvRange.x + (uvRange.z - uvRange.x) * shape[i].x,
                          uvRange.y + (uvRange.w - uvRange.y) * shape[i].y};
        }
        out.push_back(std::move(quad));
    }
}

}  // namespace engine
