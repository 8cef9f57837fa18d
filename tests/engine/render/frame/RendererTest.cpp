/*
 * Builds small scenes, reads pixels back and compares them with expected colours. A read draws a
 * frame of its own, so a test changes the scene between two reads and sees the change in the
 * second. Overlays and world sources are lambdas that the renderer calls while it draws; they
 * reach test locals by reference, and the returned handle has to be kept for as long as the
 * drawing is wanted. Screen points count up from the bottom left of a 1080 by 1920 screen, while
 * the full buffer from ReadPixels starts with the top row.
 */
#include "engine/render/frame/Renderer.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

TEST_F(RenderTest, OverlaysDrawOverTheWorldInSortOrderWithClipping) {
    MakeCamera();
    MakeSquare("world", Red, {0, 0, 0});
    std::vector<int> calls;
    // The higher order is registered first, so the call order checked below can come only from
    // sorting and not from registration.
    auto high = Renderer::AddOverlay(10, [&](RenderContext& ctx) {
        calls.push_back(10);
        ctx.DrawRect(nullptr, {500, 900, 80, 80}, Blue);
    });
    auto low = Renderer::AddOverlay(-5, [&](RenderContext& ctx) {
        calls.push_back(-5);
        ctx.DrawRect(nullptr, {500, 900, 80, 80}, Green);
        ctx.PushClipRect({0, 0, 100, 100});
        ctx.DrawRect(nullptr, {50, 50, 200, 200}, Green);  // only its lower-left part shows
        ctx.PopClipRect();
    });
    EXPECT_TRUE(Near(Renderer::ReadPixel(540, 960), Blue));
    // One entry for each overlay, because a single read has drawn a single frame so far. Another
    // read placed above this line would append two more entries.
    EXPECT_EQ(calls, (std::vector<int>{-5, 10}));
    // (75, 75) lies inside both the rectangle, 50 to 250, and the clip, 0 to 100. (150, 150) lies
    // in the rectangle but outside the clip, so the background must show there.
    EXPECT_TRUE(Near(Renderer::ReadPixel(75, 75), Green));
    EXPECT_TRUE(Near(Renderer::ReadPixel(150, 150), Background));
    // Assigning an empty handle takes the overlay away, which uncovers the green rectangle at the
    // same spot.
    high = {};
    EXPECT_TRUE(Near(Renderer::ReadPixel(540, 960), Green));
}

TEST_F(RenderTest, HeadlessDrawsOnlyWhenCaptured) {
    MakeCamera();
    MakeSquare("s", Red, {0, 0, 0});
    uint64_t before = Renderer::FramesDrawn();
    Engine::Advance(1.0);
    EXPECT_EQ(Renderer::FramesDrawn(), before);
    Renderer::RequestFrame();
    Engine::Step();
    // The second step has no request of its own and must not draw: a request is used up by one
    // frame, so the count rises by one and not by two.
    Engine::Step();
    EXPECT_EQ(Renderer::FramesDrawn(), before + 1);
    int w = 0, h = 0;
    auto pixels = Renderer::ReadPixels(w, h);
    EXPECT_EQ(w, 1080);
    EXPECT_EQ(h, 1920);
    EXPECT_EQ(pixels.size(), size_t(1080) * 1920 * 4);
    // ReadPixels drew a frame itself, which is the second one counted.
    EXPECT_EQ(Renderer::FramesDrawn(), before + 2);
}

TEST_F(RenderTest, DestroyedAndDisabledSpritesStopDrawing) {
    MakeCamera();
    auto* a = MakeSquare("a", Red, {0, 0, 0});
    auto* b = MakeSquare("b", Blue, {0, 0, 0});
    // Position and sorting order are equal here, so the square made later is the one on top.
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Blue));
    b->SetEnabled(false);
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Red));
    Engine::Destroy(a->GetNode());
    Engine::Step();
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Background));
    b->SetEnabled(true);
    // By now the red square is gone and the blue one is enabled again, so only the missing sprite
    // can explain the background colour.
    b->SetSprite(std::shared_ptr<Sprite>());
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Background));
}

TEST_F(RenderTest, WorldSourcesSortWithSprites) {
    MakeCamera();
    MakeSquare("sprite", Red, {0, 0, 0})->SetSortingOrder(1);
    // Captured by reference and read again whenever the source is called. The sprite has order 1,
    // so 0 puts the quad beneath it and 2 puts it on top.
    int order = 0;
    auto source = Renderer::AddWorldSource([&order](const Camera&, std::vector<WorldQuad>& out) {
        WorldQuad q;
        q.corners = {glm::vec3{-0.2f, -0.2f, 0}, {0.2f, -0.2f, 0}, {0.2f, 0.2f, 0}, {-0.2f, 0.2f, 0}};
        q.color = Green;
        q.sortingOrder = order;
        out.push_back(q);
    });
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Red));
    order = 2;
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Green));
}

TEST_F(RenderTest, QuadsOfOneTextureDrawnApartKeepTheirOrderWhereTheyOverlap) {
    auto white = Texture::Solid(4, 4, {1, 1, 1, 1});
    auto green = Texture::Solid(4, 4, Green);
    auto changing = Texture::Solid(4, 4, Red);
    MakeCamera();
    auto overlay = Renderer::AddOverlay(0, [&](RenderContext& ctx) {
        ctx.DrawRect(white.get(), {100, 100, 100, 100}, Red);
        ctx.DrawRect(green.get(), {150, 100, 100, 100}, Green);
        ctx.DrawRect(white.get(), {200, 100, 100, 100}, Blue);  // over the green one's right half
        ctx.DrawRect(white.get(), {600, 600, 100, 100}, Blue);  // apart from the rest: may join the red one
        ctx.DrawRect(green.get(), {120, 120, 10, 10}, Green);   // over the red one
        ctx.DrawRect(changing.get(), {800, 100, 50, 50}, {1, 1, 1, 1});
        changing->SetPixels(Texture::Solid(4, 4, Blue)->Pixels());  // the quad above still shows red
        ctx.DrawRect(changing.get(), {800, 300, 50, 50}, {1, 1, 1, 1});
    });
    struct Case {
        int x, y;
        Color expected;
    };
    // A second read would start with the changing texture already blue, and the point (825, 125)
    // would no longer be red.
    int w = 0, h = 0;
    auto pixels = Renderer::ReadPixels(w, h);  // one frame: the overlay changes a texture as it draws
    ASSERT_EQ(w, 1080);
    // (225, 150) is in both the green quad, x 150 to 250, and the second white one, x 200 to 300.
    // If that white quad were drawn together with the first one because they share a texture, it
    // would end up beneath the green and this point would fail.
    for (const Case& c : {Case{110, 110, Red}, Case{175, 150, Green}, Case{225, 150, Blue}, Case{650, 650, Blue},
                          Case{125, 125, Green}, Case{825, 125, Red}, Case{825, 325, Blue}}) {
        // The row is flipped because the buffer begins at the top: y 110 is read from row 1920 - 1
        // - 110 = 1809.
        const uint8_t* p = &pixels[(static_cast<size_t>(h - 1 - c.y) * w + c.x) * 4];
        EXPECT_TRUE(Near({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}, c.expected))
            << "at " << c.x << ", " << c.y;
    }
}

// Quads that can only cover are drawn without blending; anything that lets the pixels beneath show
// through (a tint below full alpha, one clear texel, new pixels with a clear one) still blends, and
// one texture drawn both ways keeps the order of its quads.
TEST_F(RenderTest, OnlyFullyOpaqueQuadsSkipBlendingAndKeepTheirOrder) {
    auto white = Texture::Solid(4, 4, {1, 1, 1, 1});
    auto holed = Texture::Solid(2, 2, {1, 1, 1, 1});
    holed->SetPixel(0, 0, Colors::Clear);  // the top-left quarter shows what is beneath
    auto turning = Texture::Solid(2, 2, {1, 1, 1, 1});
    // A green background makes see-through places measurable, since no quad in this test is green.
    MakeCamera(Green);
    auto overlay = Renderer::AddOverlay(0, [&](RenderContext& ctx) {
        ctx.DrawRect(white.get(), {100, 100, 100, 100}, Red);
        ctx.DrawRect(white.get(), {150, 100, 100, 100}, {0, 0, 1, 0.5f});  // half over the red one
        ctx.DrawRect(white.get(), {220, 100, 100, 100}, Red);              // over the blended one's right part
        ctx.DrawRect(holed.get(), {400, 100, 100, 100}, Blue);
        ctx.DrawRect(turning.get(), {600, 100, 100, 100}, Blue);
    });
    struct Case {
        int x, y;
        Color expected;
    };
    // A failed ASSERT returns from the function it stands in, so the lambda must return void, and
    // the failure ends this check but not the test.
    auto check = [](const std::vector<Case>& cases) {
        int w = 0, h = 0;
        auto pixels = Renderer::ReadPixels(w, h);
        ASSERT_EQ(w, 1080);
        for (const Case& c : cases) {
            const uint8_t* p = &pixels[(static_cast<size_t>(h - 1 - c.y) * w + c.x) * 4];
            EXPECT_TRUE(Near({p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f}, c.expected))
                << "at " << c.x << ", " << c.y;
        }
    };
    // Half-transparent blue gives half red and half blue over the red quad at x 175, and half
    // green and half blue over the bare background at x 210. At x 235 the later red quad covers
    // the blended one completely.
    check({{125, 150, Red},
           {175, 150, {0.5f, 0, 0.5f, 1}},
           {210, 150, {0, 0.5f, 0.5f, 1}},
           {235, 150, Red},
           {425, 175, Green},
           {475, 175, Blue},
           {625, 175, Blue}});
    // Each of the 2x2 texels covers 50 pixels of the quad, so clearing texel (0, 0) opens x 600 to
    // 650 in the upper half, and (675, 175) stays blue.
    turning->SetPixel(0, 0, Colors::Clear);  // uploaded again before the next frame: now it blends
    check({{625, 175, Green}, {675, 175, Blue}});
}
