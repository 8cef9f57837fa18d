#include "engine/render/pixels/RenderTexture.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

TEST_F(RenderTest, RenderTextureReadsBackTopRowFirstInRgbAndRgba) {
    // A 4x2 target seeing two units by one, half a unit per pixel: red above, blue below on the left.
    auto target = RenderTexture::Create(4, 2);
    auto* node = Node::Create("rtCam");
    node->SetPosition({0, 0, -10});
    auto* cam = node->AddComponent<Camera>();
    cam->SetOrthographicSize(0.5f);
    cam->SetBackgroundColor(Green);
    cam->SetTargetTexture(target);
    auto* top = MakeSquare("top", Red, {0, 0.25f, 0});
    top->GetNode()->SetLocalScale({2, 0.5f, 1});
    auto* bottom = MakeSquare("bottom", Blue, {-0.5f, -0.25f, 0});
    bottom->GetNode()->SetLocalScale({1, 0.5f, 1});

    auto rgb = target->ReadPixelsRgb();
    ASSERT_EQ(rgb.size(), 4u * 2 * 3);
    const std::vector<uint8_t> expected = {
        255, 0, 0,   255, 0, 0,   255, 0,   0, 255, 0,   0,  // top row: red
        0,   0, 255, 0,   0, 255, 0,   255, 0, 0,   255, 0,  // bottom row: blue on the left, background on the right
    };
    EXPECT_EQ(rgb, expected);
    auto rgba = target->ReadPixelsRgba();
    ASSERT_EQ(rgba.size(), 4u * 2 * 4);
    EXPECT_EQ(rgba[3], 255);
    // The read shows the scene as it is now, not as it was at the first read.
    top->SetColor({1, 1, 1, 0});
    EXPECT_EQ(target->ReadPixelsRgb()[1], 255);
    // A camera with a target does not draw on the screen.
    EXPECT_TRUE(Near(Renderer::ReadPixel(540, 960), Background));
}

TEST_F(RenderTest, RenderTextureShownOnASprite) {
    auto target = RenderTexture::Create(8, 8);
    auto* node = Node::Create("rtCam");
    node->SetPosition({100, 0, -10});
    auto* cam = node->AddComponent<Camera>();
    cam->SetBackgroundColor(Red);
    cam->SetTargetTexture(target);
    MakeCamera();
    auto* screen = Node::Create("screen");
    screen->AddComponent<SpriteRenderer>(Sprite::Create("rt", target->AsTexture(), {0, 0, 8, 8}, {0.5f, 0.5f}, 8));
    EXPECT_TRUE(Near(PixelAtWorld({0, 0, 0}), Red));
}
