// Real pixels through the headless renderer: the canvas over the world, fills, masks and Chinese text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "UITest.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Display.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pixels/Font.h"
#include "engine/render/pixels/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Text.h"

using namespace engine;
using namespace uitest;

namespace {

// Pure channels, so a check can tell the panel, the world square and the empty background apart by
// colour alone.
constexpr Color Red{1, 0, 0, 1};
constexpr Color Blue{0, 0, 1, 1};
constexpr Color Black{0, 0, 0, 1};

// Compares red, green and blue only; alpha is ignored. The 0.03 tolerance is about 7 steps of 255,
// enough for a half blend that reads back as 127 or 128.
bool Near(Color a, Color b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > 0.03f) return false;
    return true;
}

class UIPixelTest : public UITest {
protected:
    void SetUp() override {
        // Must come first: the base resets the engine, so nodes made before it would not belong to
        // the fresh scene.
        UITest::SetUp();
        // A fatal failure here makes gtest skip the test body, so no test runs with canvas still
        // null.
        ASSERT_TRUE(Display::EnsureOpen());
        // Camera at z = -10; one world unit is 100 px; a red 4x4-unit square fills the screen centre.
        Node* camNode = Node::Create("Main Camera");
        camNode->SetTag("MainCamera");
        camNode->SetPosition({0, 0, -10});
        auto* cam = camNode->AddComponent<Camera>();
        // Half the view height: 19.2 units over 1920 pixels gives the 100 pixels per unit that the
        // coordinates below rely on. The square then covers x 340..740 and y 760..1160.
        cam->SetOrthographicSize(9.6f);
        cam->SetBackgroundColor(Black);
        Node* square = Node::Create("World");
        square->SetLocalScale({4, 4, 1});
        square->AddComponent<SpriteRenderer>(Sprite::Create("red", Texture::Solid(100, 100, Red)));
        canvas = MakeCanvas("Canvas");
    }
    static Color At(int x, int y) { return Renderer::ReadPixel(x, y); }
    Canvas* canvas = nullptr;
};

TEST_F(UIPixelTest, CanvasDrawsOverTheWorldWithGroupsFillsAndMasks) {
    // Covers x 440..640 and y 860..1060, so x 700 is off the panel but still on the square, and y
    // 1500 is above both.
    Node* panel = MakeBox("Panel", canvas->GetNode(), {540, 960}, {200, 200});
    panel->GetComponent<Image>()->SetColor(Blue);
    Engine::Step();
    EXPECT_TRUE(Near(At(540, 960), Blue));
    EXPECT_TRUE(Near(At(700, 960), Red));     // world outside the panel
    EXPECT_TRUE(Near(At(540, 1500), Black));  // nothing there

    auto* group = panel->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Engine::Step();
    // Blue at half alpha over the red square leaves half of each.
    EXPECT_TRUE(Near(At(540, 960), {0.5f, 0, 0.5f, 1}));
    // Back to opaque, or the fill checks below would read blended colours.
    group->SetAlpha(1);

    // A textured half radial fill: the left half of the panel shows the sprite, the right the world.
    auto* image = panel->GetComponent<Image>();
    image->SetColor(Colors::White);
    image->SetSprite(Sprite::Create("blue", Texture::Solid(16, 16, Blue)));
    image->SetType(ImageType::Filled);
    image->SetFillMethod(FillMethod::Radial360);
    image->SetFillAmount(0.5f);
    Engine::Step();
    EXPECT_TRUE(Near(At(480, 1000), Blue));
    EXPECT_TRUE(Near(At(600, 1000), Red));

    // A mask clips a child that sticks out of it.
    panel->AddComponent<Mask>();
    // Placed from the panel's bottom-left (440, 860), the child is centred at (540, 960) and spans
    // x 240..840, well past both sides of the panel.
    Node* child = MakeBox("Child", panel, {100, 100}, {600, 80});
    child->GetComponent<Image>()->SetColor({0, 1, 0, 1});
    Engine::Step();
    // This point is in the half the radial fill leaves empty, yet the child shows: the mask clips
    // to the panel's rectangle, not to the filled part.
    EXPECT_TRUE(Near(At(600, 960), {0, 1, 0, 1}));
    EXPECT_TRUE(Near(At(700, 960), Red));
}

TEST_F(UIPixelTest, ChineseTextProducesPixels) {
    ASSERT_TRUE(Font::Available()) << "the CJK font is missing: " << Font::FontPath();
    Node* label = Node::Create("Label", canvas->GetNode());
    RectTransform::Of(label)->SetSizeDelta({800, 200});
    RectTransform::Of(label)->SetAnchoredPosition({0, 600});  // above the world square: black behind
    auto* text = label->AddComponent<Text>("你好，世界");
    text->SetFontSize(100);
    text->SetAlignment(TextAnchor::MiddleCenter);
    UIRect placed = text->TextRect();
    EXPECT_GT(placed.width, 400);  // five full-width glyphs of 100
    Engine::Step();
    int w = 0, h = 0;
    auto pixels = Renderer::ReadPixels(w, h);
    ASSERT_EQ(w, 1080);
    int lit = 0;
    // Scans exactly the label's 800x200 box around (540, 1560). Rows in the buffer run from the
    // top while y runs up, hence h - 1 - y: with h 1920, y 1460 is row 459. Each pixel takes 4
    // bytes, and the first, red, is tested.
    for (int y = 1460; y < 1660; ++y)
        for (int x = 140; x < 940; ++x)
            if (pixels[(static_cast<size_t>(h - 1 - y) * w + x) * 4] > 128) ++lit;
    EXPECT_GT(lit, 2000);

    text->SetColor({1, 1, 1, 0});  // faded out: nothing drawn
    Engine::Step();
    EXPECT_TRUE(Near(At(540, 1560), Black));
}

// The bounding box of the pixels whose green channel is lit and red is not, in screen pixels.
struct Lit {
    int count = 0;
    // Inverted start values, so the first lit pixel sets all four bounds. With no lit pixel the
    // box stays inverted, so check count before using it.
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
};
// Does not step the engine. Tests change a label and call this straight away, so they rely on
// ReadPixels showing the current state of the scene.
Lit GreenPixels() {
    int w = 0, h = 0;
    auto pixels = Renderer::ReadPixels(w, h);
    Lit lit;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p = &pixels[(static_cast<size_t>(h - 1 - y) * w + x) * 4];
            // The red limit keeps out white pixels and label edges blended with the red square.
            if (p[1] < 128 || p[0] > 100) continue;
            ++lit.count;
            lit.minX = std::min(lit.minX, x), lit.maxX = std::max(lit.maxX, x);
            lit.minY = std::min(lit.minY, y), lit.maxY = std::max(lit.maxY, y);
        }
    return lit;
}

TEST_F(UIPixelTest, WorldLabelDrawsOnItsNodeThroughTheCamera) {
    ASSERT_TRUE(Font::Available()) << "the CJK font is missing: " << Font::FontPath();
    Node* holder = Node::Create("Holder");
    // Lands at pixel (540 + 300, 960 + 500) = (840, 1460), clear of the red square, so the glyphs
    // stand on black.
    holder->SetPosition({3, 5, 0});
    holder->SetLocalScale({2, 2, 1});
    Node* label = Node::Create("Label", holder);
    auto* text = label->AddComponent<Text>("分数");
    text->SetColor({0, 1, 0, 1});
    text->SetAlignment(TextAnchor::MiddleCenter);
    // Keeps both characters on one line whatever the rect's width; the width check below needs
    // them side by side.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    Engine::Step();
    // 100 px per world unit, 0.01 world units per canvas unit, scale 2: the glyphs of 40 are 80 px.
    Lit lit = GreenPixels();
    ASSERT_GT(lit.count, 500);
    // The box holds inked pixels, not glyph cells, so its middle may be a little off the node's
    // position.
    EXPECT_NEAR((lit.minX + lit.maxX) / 2.0f, 840, 12);
    EXPECT_NEAR((lit.minY + lit.maxY) / 2.0f, 1460, 12);
    EXPECT_GT(lit.maxX - lit.minX, 120);  // two glyphs of about 80
    EXPECT_LT(lit.maxX - lit.minX, 170);
    EXPECT_GT(lit.maxY - lit.minY, 50);
    EXPECT_LT(lit.maxY - lit.minY, 85);

    // Each undo must restore the visible label, because the next case starts from it; what names
    // the case in a failure message.
    struct Case {
        const char* what;
        std::function<void()> apply, undo;
    };
    std::vector<Case> hidden = {
        {"inactive node", [&] { holder->SetActive(false); }, [&] { holder->SetActive(true); }},
        {"disabled text", [&] { text->SetEnabled(false); }, [&] { text->SetEnabled(true); }},
        {"clear colour",
         [&] {
             text->SetColor({0, 1, 0, 0});
         },
         [&] {
             text->SetColor({0, 1, 0, 1});
         }},
        {"layer the camera skips", [&] { label->SetLayer(5); }, [&] { label->SetLayer(0); }},
    };
    // Only bit 5 is cleared, so the label stays visible until the last case moves it to that
    // layer.
    Camera::Main()->SetCullingMask(~(1u << 5));
    for (const Case& c : hidden) {
        c.apply();
        EXPECT_EQ(GreenPixels().count, 0) << c.what;
        c.undo();
        EXPECT_GT(GreenPixels().count, 500) << "after " << c.what;
    }
}

TEST_F(UIPixelTest, WorldLabelSortsWithTheSprites) {
    ASSERT_TRUE(Font::Available()) << "the CJK font is missing: " << Font::FontPath();
    // No parent and no offset: the label sits at the world origin, in the middle of the square. At
    // scale 1 it has far fewer pixels than the scaled label above, hence the lower threshold.
    auto* text = Node::Create("Label")->AddComponent<Text>("分数");  // over the red square
    text->SetColor({0, 1, 0, 1});
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Below the square, whose order is left at its default, so the opaque red hides every glyph.
    text->SetSortingOrder(-1);
    Engine::Step();
    EXPECT_EQ(GreenPixels().count, 0);
    text->SetSortingOrder(1);
    EXPECT_GT(GreenPixels().count, 100);
}

}  // namespace
