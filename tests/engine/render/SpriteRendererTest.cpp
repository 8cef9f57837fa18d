/*
 * Checks how sprite renderers reach the screen: the stacking of overlapping sprites, tint and
 * alpha, flipping, layer culling and the outline, plus the bounds they report. The drawing tests
 * build a small scene with the fixture's helpers and read single pixels at world points, so a
 * mistake shows as the wrong colour at a probe. The bounds test needs no camera, since it asks the
 * renderer for its geometry directly.
 */
#include "RenderFixture.h"
#include "engine/render/Outline.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace rendertest;

namespace {

// The properties a table row can vary for one square. The x position is not among them, because
// the probes in the test depend on it.
struct SortSide {
    std::string layer;
    int order;
    float z;
};

// One row of the sorting table. Creation order is fixed, red before blue, so a row that ties on
// everything else is decided by it. onTop is the colour expected where the two squares overlap.
struct SortCase {
    const char* name;
    SortSide red;   // created first
    SortSide blue;  // created second
    Color onTop;
};

}  // namespace

TEST_F(RenderTest, OverlappingSpritesSortByLayerThenOrderThenDepth) {
    // The camera stands at z = -10 and looks along +z, so a smaller z is nearer: a square at -2 is
    // 8 units away, one at 3 is 13.
    const std::vector<SortCase> cases = {
        {"all tied: later creation on top", {"Default", 0, 0}, {"Default", 0, 0}, Blue},
        {"nearer draws over farther", {"Default", 0, 0}, {"Default", 0, 5}, Red},
        {"farther created later still behind", {"Default", 0, -2}, {"Default", 0, 3}, Red},
        {"higher order wins over depth", {"Default", 1, 5}, {"Default", 0, 0}, Red},
        {"negative order goes behind", {"Default", -1, 0}, {"Default", -2, 0}, Red},
        {"front layer wins over order", {"Front", -100, 5}, {"Default", 100, 0}, Red},
        {"back layer behind Default", {"Back", 50, 0}, {"Default", 0, 5}, Blue},
        {"unknown layer sorts as Default", {"Frnt", 1, 0}, {"Default", 0, 0}, Red},
        {"layer outranks depth", {"Default", 0, 0}, {"Front", 0, 8}, Blue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from an empty engine, or the squares of the row before would still lie
        // under the probes.
        Engine::ResetForTests();
        SortingLayers::SetOrder({"Back", "Default", "Front"});
        MakeCamera();
        auto* red = MakeSquare("red", Red, {0, 0, c.red.z});
        red->SetSortingLayerName(c.red.layer);
        red->SetSortingOrder(c.red.order);
        // Red spans x from -0.5 to 0.5 and blue, shifted by 0.3, from -0.2 to 0.8. They share -0.2
        // to 0.5, so 0.1 probes the overlap, -0.4 is red alone and 0.7 is blue alone.
        auto* blue = MakeSquare("blue", Blue, {0.3f, 0, c.blue.z});
        blue->SetSortingLayerName(c.blue.layer);
        blue->SetSortingOrder(c.blue.order);
        // Probe where both overlap; check neither pixel beyond the overlap went missing.
        EXPECT_TRUE(Near(PixelAtWorld({0.1f, 0, 0}), c.onTop));
        EXPECT_TRUE(Near(PixelAtWorld({-0.4f, 0, 0}), Red));
        EXPECT_TRUE(Near(PixelAtWorld({0.7f, 0, 0}), Blue));
    }
    // Another row resets the engine after the "Frnt" row, so this check also relies on the log
    // surviving Engine::ResetForTests().
    EXPECT_TRUE(Log::Contains("unknown sorting layer \"Frnt\""));
}

TEST_F(RenderTest, SortingLayerOrderIsConfigurable) {
    MakeCamera();
    auto* a = MakeSquare("a", Red, {0, 0, 0});
    a->SetSortingLayerName("UI");
    auto* b = MakeSquare("b", Blue, {0, 0, 0});
    b->SetSortingLayerName("World");
    // The order is given after the sprites have named their layers and still applies to them.
    // Later names draw in front, so UI covers World here although the blue square was created
    // last.
    SortingLayers::SetOrder({"World", "UI"});
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Red));
    SortingLayers::SetOrder({"UI", "World"});
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Blue));
    EXPECT_EQ(SortingLayers::Order().front(), "Default");  // always present
}

TEST_F(RenderTest, TintAlphaFlipAndCulling) {
    MakeCamera();
    MakeSquare("tinted", {1, 1, 1, 1}, {-3, 0, 0}, {1, 0.5f, 0, 1});
    MakeSquare("half", {1, 1, 1, 1}, {-1.5f, 0, 0}, {1, 1, 1, 0.5f});
    MakeSquare("halfOverRed", Red, {0, 0, 0});
    MakeSquare("blueHalf", Blue, {0, 0, 0}, {1, 1, 1, 0.5f});
    MakeSquare("invisible", Red, {1.5f, 0, 0}, {1, 1, 1, 0});
    auto* culled = MakeSquare("culled", Red, {3, 0, 0});
    culled->GetNode()->SetLayer(5);
    // Clears only bit 5, so the camera skips the square on layer 5 and still draws the others.
    Camera::Main()->SetCullingMask(~(1u << 5));

    // Left half red, right half green: flipping X swaps them.
    std::vector<uint8_t> rgb;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) rgb.insert(rgb.end(), {uint8_t(x ? 0 : 255), uint8_t(x ? 255 : 0), 0});
    auto* flipNode = Node::Create("flip");
    flipNode->SetPosition({0, 3, 0});
    // Two pixels at 2 pixels a unit make a one-unit square around the node, so x = -0.25 is the
    // middle of the left column.
    auto* flip = flipNode->AddComponent<SpriteRenderer>(
        Sprite::Create("rg", Texture::FromRgb(2, 2, rgb), {0, 0, 2, 2}, {0.5f, 0.5f}, 2.0f));

    EXPECT_TRUE(Near(PixelAtWorld({-3, 0, 0}), {1, 0.5f, 0, 1}));
    // Half-transparent white over the black background: 1 * 0.5 + 0 * 0.5 = 0.5 in each colour
    // channel. The next probe mixes blue over red in the same way and gives (0.5, 0, 0.5).
    EXPECT_TRUE(Near(PixelAtWorld({-1.5f, 0, 0}), {0.5f, 0.5f, 0.5f, 1}));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(Near(PixelAtWorld({1.5f, 0, 0}), Background));
    EXPECT_TRUE(Near(PixelAtWorld({3, 0, 0}), Background));
    EXPECT_TRUE(Near(PixelAtWorld({-0.25f, 3, 0}), Red));
    flip->SetFlipX(true);
    EXPECT_TRUE(Near(PixelAtWorld({-0.25f, 3, 0}), Green));
}

TEST_F(RenderTest, BoundsFollowPivotScaleAndRotation) {
    auto* node = Node::Create("s");
    node->SetPosition({2, 1, 0});
    node->SetLocalScale({2, 3, 1});
    // 50 x 100 pixels at 100 a unit is 0.5 x 1, and the scale makes it 1 x 3. With the pivot in
    // the bottom-left corner, it reaches from the node's position (2, 1) to (3, 4).
    auto sprite = Sprite::Create("s", Texture::Solid(50, 100, Red), {0, 0, 50, 100}, {0, 0}, 100);
    auto* sr = node->AddComponent<SpriteRenderer>(sprite);
    Bounds b = sr->WorldBounds();
    EXPECT_NEAR(b.Min().x, 2, 1e-4);
    EXPECT_NEAR(b.Min().y, 1, 1e-4);
    EXPECT_NEAR(b.Max().x, 3, 1e-4);
    EXPECT_NEAR(b.Max().y, 4, 1e-4);
    EXPECT_TRUE(sr->ContainsWorldPoint({2.5f, 3.9f, 0}));
    EXPECT_FALSE(sr->ContainsWorldPoint({1.9f, 2, 0}));
    // A quarter turn about the pivot lays the height of 3 along -x, from 2 down to -1, and the
    // width of 1 along y, from 1 to 2.
    node->SetEulerAngles({0, 0, 90});  // the sprite now extends to -x
    EXPECT_NEAR(sr->WorldBounds().Min().x, -1, 1e-4);
    EXPECT_TRUE(sr->ContainsWorldPoint({0, 1.5f, 0}));
}

TEST_F(RenderTest, OutlineDrawsAroundTheSpriteOnlyWhenOn) {
    MakeCamera();
    auto* sr = MakeSquare("box", Red, {0, 0, 0});
    auto* outline = sr->GetNode()->AddComponent<Outline>();
    outline->SetOutlineColor(Green);
    outline->SetWidthPx(10);  // 0.1 world units around the square
    // The square ends at x = 0.5 and the outline at 0.6, so 0.55 falls in the middle of the
    // outline. Before it is switched on, the component draws nothing there even though its colour
    // and width are set.
    glm::vec3 justOutside{0.55f, 0, 0};
    EXPECT_TRUE(Near(PixelAtWorld(justOutside), Background));
    outline->SetOutlineEnabled(true);
    EXPECT_TRUE(Near(PixelAtWorld(justOutside), Green));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Red));  // behind the sprite, not over it
    outline->SetOutlineEnabled(false);
    EXPECT_TRUE(Near(PixelAtWorld(justOutside), Background));
}
