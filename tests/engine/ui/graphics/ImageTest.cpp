/*
 * Checks the geometry an image produces without rendering it. For fills, the pieces from
 * FilledShape are measured by Area and probed by Covers, both in unit-square coordinates, so the
 * size of the box plays no part. The second test checks the final quad's corners and alpha, and
 * the shape of the radial pieces that texture mapping depends on.
 */
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/pixels/Texture.h"
#include "engine/ui/graphics/Image.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class ImageTest : public UITest {};

float Area(const std::vector<std::array<glm::vec2, 4>>& shapes) {
    float total = 0;
    for (const auto& q : shapes) {
        float twice = 0;
        // Shoelace sum. A triangle stored with a repeated corner works too: (0,0), (1,0), (1,1),
        // (1,1) gives 1, halved to 0.5. Pieces are added up, so overlapping ones would show as too
        // much area.
        for (int i = 0; i < 4; ++i) twice += q[i].x * q[(i + 1) % 4].y - q[(i + 1) % 4].x * q[i].y;
        total += std::abs(twice) * 0.5f;
    }
    return total;
}

bool Covers(const std::vector<std::array<glm::vec2, 4>>& shapes, glm::vec2 p) {
    for (const auto& q : shapes) {
        // Convex, counter-clockwise or clockwise: inside when every edge sees p on the same side.
        int sign = 0;
        bool inside = true;
        for (int i = 0; i < 4; ++i) {
            glm::vec2 a = q[i], b = q[(i + 1) % 4];
            // A repeated corner makes an edge of no length, which has no side to be on.
            if (a == b) continue;
            float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
            // Zero means p lies on the edge's line; that never rules the point out, so borders
            // count as covered.
            int s = cross > 0 ? 1 : (cross < 0 ? -1 : 0);
            if (s != 0 && sign != 0 && s != sign) inside = false;
            if (s != 0) sign = s;
        }
        if (inside) return true;
    }
    return false;
}

struct FillCase {
    const char* what;
    FillMethod method;
    // Its meaning depends on the method: 0 is left for Horizontal but bottom for Radial360, and
    // the top is 1 for Vertical but 2 for Radial360.
    int origin;
    bool clockwise;
    float amount;
    float area;               // of the unit square
    // A negative x means there is no such point, as for the empty and the full case.
    glm::vec2 filled, empty;  // a point that must be covered, one that must not
};

TEST_F(ImageTest, FillAmountShapesTheDrawnArea) {
    // Radial amounts are parts of a turn, not of the area. An amount of 0.3 is 108 degrees: a full
    // quarter (0.25) plus 18 degrees of the next, a triangle with legs 0.5 and 0.5 * tan 18, so
    // 0.125 * 0.3249197 more. That makes about 0.2906, not 0.3.
    const FillCase cases[] = {
        {"horizontal from left", FillMethod::Horizontal, 0, true, 0.25f, 0.25f, {0.2f, 0.5f}, {0.3f, 0.5f}},
        {"horizontal from right", FillMethod::Horizontal, 1, true, 0.25f, 0.25f, {0.8f, 0.5f}, {0.7f, 0.5f}},
        {"vertical from top", FillMethod::Vertical, 1, true, 0.6f, 0.6f, {0.5f, 0.5f}, {0.5f, 0.3f}},
        {"radial360 half, clockwise from bottom",
         FillMethod::Radial360,
         0,
         true,
         0.5f,
         0.5f,
         {0.2f, 0.5f},
         {0.8f, 0.5f}},
        {"radial360 half, counter-clockwise", FillMethod::Radial360, 0, false, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {"radial360 eighth reaches the corner",
         FillMethod::Radial360,
         0,
         true,
         0.125f,
         0.125f,
         {0.3f, 0.05f},
         {0.05f, 0.3f}},
        {"radial360 three quarters from top", FillMethod::Radial360, 2, true, 0.75f, 0.75f, {0.5f, 0.2f}, {0.2f, 0.8f}},
        {"radial360 a sliver past a quarter",
         FillMethod::Radial360,
         0,
         true,
         0.3f,
         0.25f + 0.125f * 0.3249197f,
         {0.05f, 0.55f},
         {0.1f, 0.9f}},
        {"radial90 half from bottom-left", FillMethod::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {"radial180 half from bottom", FillMethod::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"empty", FillMethod::Radial360, 0, true, 0, 0, {-1, -1}, {0.5f, 0.5f}},
        {"full", FillMethod::Radial360, 0, true, 1, 1, {0.99f, 0.99f}, {-1, -1}},
    };
    auto* canvas = MakeCanvas("Canvas");
    auto* image = MakeBox("Fill", canvas->GetNode(), {500, 500}, {100, 100})->GetComponent<Image>();
    image->SetType(ImageType::Filled);
    // One image serves all cases, so each sets all four fill properties and nothing carries over
    // from the one before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        image->SetFillClockwise(c.clockwise);
        image->SetFillAmount(c.amount);
        auto shapes = image->FilledShape();
        // Area alone would accept the right amount in the wrong place; the two points pin down
        // where it lies.
        EXPECT_NEAR(Area(shapes), c.area, 1e-3f);
        if (c.filled.x >= 0) {
            EXPECT_TRUE(Covers(shapes, c.filled));
        }
        if (c.empty.x >= 0) {
            EXPECT_FALSE(Covers(shapes, c.empty));
        }
    }
    image->SetFillAmount(3);
    EXPECT_EQ(image->FillAmount(), 1);
}

TEST_F(ImageTest, QuadsMapTheSpriteExactlyAndPreserveAspectFits) {
    auto* canvas = MakeCanvas("Canvas");
    Node* node = MakeBox("Picture", canvas->GetNode(), {500, 500}, {200, 100});
    auto* image = node->GetComponent<Image>();
    image->SetSprite(Sprite::Create("square", Texture::Solid(64, 64, {1, 0, 0, 1})));
    image->SetColor({1, 1, 1, 0.5f});

    image->SetPreserveAspect(true);
    EXPECT_EQ(image->DrawnRect(), (UIRect{-50, -50, 100, 100}));  // square in a wide box, about the pivot
    std::vector<UIQuad> quads;
    image->BuildQuads(quads, 0.5f);
    ASSERT_EQ(quads.size(), 1u);
    // The 100x100 drawn rect around the pivot at (500, 500), now in screen pixels; corner 0 is
    // bottom-left and corner 2 top-right.
    EXPECT_EQ(quads[0].corners[0], glm::vec2(450, 450));
    EXPECT_EQ(quads[0].corners[2], glm::vec2(550, 550));
    EXPECT_FLOAT_EQ(quads[0].color.a, 0.25f);  // own alpha times the groups'

    // Every radial piece is a rectangle or a right triangle whose bl->br leg is horizontal and
    // br->tr leg vertical, so a uv rectangle from bl to tr maps the sprite onto it without distortion.
    image->SetPreserveAspect(false);
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    // Ends the sweep at different places: 36 degrees, before the first corner; 18 degrees into the
    // second and third quarters; and 54 degrees into the last, past its corner.
    for (float amount : {0.1f, 0.3f, 0.55f, 0.9f}) {
        image->SetFillAmount(amount);
        for (const auto& q : image->FilledShape()) {
            EXPECT_FLOAT_EQ(q[0].y, q[1].y);
            EXPECT_FLOAT_EQ(q[1].x, q[2].x);
        }
    }
}

}  // namespace
