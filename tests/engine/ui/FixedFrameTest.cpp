// A fixed scene drawn at the phone's full size through the headless renderer and compared byte for
// byte with a recorded frame, so a change to how frames are drawn cannot move a single pixel.
// Set GAME_RECORD_FRAMES=1 to record the frame anew (only after a change meant to alter pixels).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "UITest.h"
#include "engine/render/Outline.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/Camera.h"
#include "engine/render/frame/Display.h"
#include "engine/render/frame/Renderer.h"
#include "engine/render/pixels/Font.h"
#include "engine/render/pixels/ImageIO.h"
#include "engine/render/pixels/RenderTexture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/graphics/Text.h"

using namespace engine;
using namespace uitest;

namespace {

// Recording writes to the path that comparing reads, so a newly recorded frame is what the next
// ordinary run is held against.
const std::string GoldenPath = std::string(GAME_SOURCE_ASSETS) + "/../tests/engine/ui/golden/FixedFrame.png";

// Numbers that are the same on every platform (the standard distributions are not).
struct Numbers {
    uint32_t state = 12345;
    float Next(float lo, float hi) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the sequence depends only on the
        // starting state. Dropping the low 8 bits leaves 24, which a float holds exactly, and
        // dividing by 2^24 gives a fraction from 0 to just below 1.
        state = state * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
    // The cast drops the fraction: with n of 6, a draw of 3.7 gives 3. The remainder keeps the
    // result below n even if rounding should reach n itself; n must be above zero.
    int Below(int n) { return static_cast<int>(Next(0, static_cast<float>(n))) % n; }
};

class FixedFrameTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        // Sprites are fetched by name through a cache, so it is emptied before and after the test
        // to keep sprites from passing between tests.
        Sprite::ClearCache();
        ASSERT_TRUE(Display::EnsureOpen());
        // The display has to be open before it can be asked which kind it is. A skip or a failed
        // assertion here leaves SetUp and the test body does not run, but TearDown still does.
        if (Display::IsSoftware()) GTEST_SKIP() << "the frame was recorded through OpenGL";
        ASSERT_TRUE(Font::Available()) << "the CJK font is missing: " << Font::FontPath();
    }
    void TearDown() override {
        Sprite::ClearCache();
        UITest::TearDown();
    }

    // Makes a node with one sprite on it and returns the renderer, so that callers can add flips,
    // an outline or mask behaviour. The layer named here is the sorting layer, not the node layer
    // that cameras filter by.
    static SpriteRenderer* Place(const std::shared_ptr<Sprite>& sprite, glm::vec3 at, float scale, float degrees,
                                 Color tint, const char* layer, int order) {
        auto* node = Node::Create(sprite->Name());
        node->SetPosition(at);
        node->SetLocalScale({scale, scale, 1});
        node->SetEulerAngles({0, 0, degrees});
        auto* sr = node->AddComponent<SpriteRenderer>(sprite);
        sr->SetColor(tint);
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        return sr;
    }

    // The world: placeholder art (opaque and translucent, turned, flipped, overlapping in three
    // layers), flat squares, a masked sprite, an outline, world quads, a perspective camera drawing
    // over the main one and a render texture shown on a sprite.
    void BuildWorld() {
        SortingLayers::SetOrder({"Back", "Default", "Front"});
        Node* camNode = Node::Create("Main Camera");
        camNode->SetTag("MainCamera");
        camNode->SetPosition({0, 0, -10});
        auto* cam = camNode->AddComponent<Camera>();
        // The scattered sprites below lie within 9.6 up and down and 5.4 to each side, which is
        // the shape of the 1080 by 1920 frame.
        cam->SetOrthographicSize(9.6f);
        cam->SetBackgroundColor({0.2f, 0.25f, 0.3f, 1});
        // 1u << 3 is the bit of layer 3 and ~ turns it into every layer but that one, which is
        // left to the perspective camera.
        cam->SetCullingMask(~(1u << 3));

        // Every draw from n moves its state on, so adding, removing or reordering a call shifts
        // all later values and changes the recorded picture.
        Numbers n;
        const char* layers[] = {"Back", "Default", "Front"};
        for (int i = 0; i < 90; ++i) {
            auto sprite = Sprite::Get("Frame/Art_" + std::to_string(i % 12));
            // Opacity and sorting layer both follow i % 3: tints in Back are fully opaque, those
            // in Default 0.9 and those in Front 0.5, so lower layers show through upper ones.
            float alpha = i % 3 == 0 ? 1.0f : (i % 3 == 1 ? 0.9f : 0.5f);
            // Items in braces are evaluated left to right, so red, green and blue take their
            // numbers in that order, as do x, y and z below.
            Color tint{n.Next(0.6f, 1), n.Next(0.6f, 1), n.Next(0.6f, 1), alpha};
            glm::vec3 at{n.Next(-5.4f, 5.4f), n.Next(-9.6f, 9.6f), n.Next(-1, 1)};
            // Only every fourth sprite draws a number for its angle, so this condition also
            // decides how far the sequence moves on.
            float degrees = i % 4 == 0 ? n.Next(0, 360) : 0;
            auto* sr = Place(sprite, at, n.Next(0.4f, 1.6f), degrees, tint, layers[i % 3], n.Below(6));
            sr->SetFlipX(i % 7 == 0);
            sr->SetFlipY(i % 11 == 0);
        }
        for (int i = 0; i < 6; ++i) {
            Color c{i * 0.15f, 1 - i * 0.12f, 0.5f, 1};
            auto square = Sprite::Create("Square" + std::to_string(i), Texture::Solid(100, 100, c));
            Place(square, {-4.0f + i * 1.6f, -1.5f + (i % 2) * 0.7f, 0}, 1.3f, i * 10.0f, Colors::White, "Default", 3);
        }

        // Order 9 lies beyond the 0 to 5 that the scattered sprites get, so these special sprites
        // sort apart from them.
        auto* outlined = Place(Sprite::Get("Frame/Outlined"), {2.5f, 6, 0}, 2, 0, Colors::White, "Front", 9);
        auto* outline = outlined->GetNode()->AddComponent<Outline>();
        outline->SetOutlineColor({1, 0.9f, 0.2f, 1});
        outline->SetOutlineEnabled(true);

        Node* maskNode = Node::Create("Mask");
        maskNode->SetPosition({-2.5f, 6, 0});
        maskNode->SetEulerAngles({0, 0, 20});
        maskNode->AddComponent<SpriteMask>()->SetSize({2, 1.2f});
        auto* masked = Place(Sprite::Get("Frame/Masked"), {-2.5f, 6, 0}, 2.5f, 0, Colors::White, "Front", 9);
        masked->SetMaskInteraction(SpriteMaskInteraction::VisibleInsideMask);

        // The subscription is held in a member because the quads are asked for when the frame is
        // drawn, after BuildWorld has returned.
        quadSource = Renderer::AddWorldSource([](const Camera&, std::vector<WorldQuad>& out) {
            for (int i = 0; i < 12; ++i) {
                WorldQuad q;
                // Quads are 0.5 wide and start 0.8 apart, so they never overlap one another; their
                // translucent colour blends with what is beneath.
                float x = -5 + i * 0.8f, y = -7 + (i % 3) * 0.4f;
                q.corners = {glm::vec3{x, y, 0}, {x + 0.5f, y, 0}, {x + 0.5f, y + 0.5f, 0}, {x, y + 0.5f, 0}};
                q.color = {1, 0.5f + i * 0.04f, 0.2f, 0.7f};
                q.sortingLayer = SortingLayers::IndexOf("Default");
                q.sortingOrder = i % 5;
                out.push_back(q);
            }
        });

        // Layer 3 is seen only by a perspective camera that draws over the main one.
        Node* persNode = Node::Create("Perspective Camera");
        persNode->SetPosition({0, 0, -10});
        auto* pers = persNode->AddComponent<Camera>();
        pers->SetOrthographic(false);
        pers->SetFieldOfView(60);
        pers->SetDepth(1);
        // Clearing would wipe out what the main camera has already drawn, since this camera draws
        // after it.
        pers->SetClearFlags(CameraClearFlags::Nothing);
        pers->SetCullingMask(1u << 3);
        for (int i = 0; i < 3; ++i) {
            // The sprites stand at z 2, 6 and 10, which is 12, 16 and 20 from the camera at -10.
            // At equal scale the last therefore appears 12 / 20 = 0.6 as large as the first.
            auto* sr = Place(Sprite::Get("Frame/Far_" + std::to_string(i)), {-3.0f + i * 3, -4, 2.0f + i * 4}, 2,
                             i * 25.0f, {1, 1, 1, 0.8f}, "Default", 0);
            // Moves the sprite to the layer whose bit the two culling masks treat in opposite
            // ways; left out, the main camera would draw it and the perspective one would not.
            sr->GetNode()->SetLayer(3);
        }

        // A render texture of a small scene, shown on a sprite of the main world.
        auto target = RenderTexture::Create(200, 200);
        Node* rtCamNode = Node::Create("Texture Camera");
        // At x 100 the small scene is far outside the main camera's view, so it reaches the frame
        // only through the texture.
        rtCamNode->SetPosition({100, 0, -10});
        auto* rtCam = rtCamNode->AddComponent<Camera>();
        rtCam->SetOrthographicSize(1);
        rtCam->SetBackgroundColor({0.9f, 0.9f, 0.6f, 1});
        rtCam->SetTargetTexture(target);
        Place(Sprite::Get("Frame/InTexture"), {100, 0, 0}, 1.2f, 30, Colors::White, "Default", 0);
        Place(Sprite::Create("Shown", target->AsTexture()), {3.5f, -8, 0}, 1, 0, Colors::White, "Front", 9);
    }

    // The interface: a translucent panel, buttons, Chinese and Latin text, a mask clipping a child,
    // a faded group and a radial fill.
    void BuildInterface() {
        Canvas* canvas = MakeCanvas("Canvas");
        Node* panel = MakeBox("Panel", canvas->GetNode(), {540, 1300}, {900, 600});
        panel->GetComponent<Image>()->SetColor({0, 0, 0, 0.6f});
        for (int i = 0; i < 3; ++i) {
            // Positions count from the panel's bottom-left corner. The centres at 170, 450 and 730
            // leave 40 between buttons and 50 at either end of the 900 wide panel.
            Node* button = MakeBox("Button" + std::to_string(i), panel, {170.0f + i * 280, 120}, {240, 120});
            button->GetComponent<Image>()->SetColor({0.9f, 0.4f, 0.6f, 1});
            Node* label = MakeBox("Label", button, {120, 60}, {240, 120}, false);
            auto* text = label->AddComponent<Text>(i == 0 ? "开始" : (i == 1 ? "Settings" : "商店 Shop"));
            text->SetFontSize(40);
            text->SetAlignment(TextAnchor::MiddleCenter);
        }
        Node* title = MakeBox("Title", panel, {450, 420}, {860, 200}, false);
        auto* text = title->AddComponent<Text>("换装游戏 开始\nDress-up: the second line wraps at the panel");
        text->SetFontSize(56);
        text->SetColor({1, 1, 0.8f, 1});
        text->SetAlignment(TextAnchor::UpperCenter);

        Node* clip = MakeBox("Clip", canvas->GetNode(), {300, 500}, {300, 200});
        clip->GetComponent<Image>()->SetColor({0.2f, 0.6f, 1, 1});
        clip->AddComponent<Mask>();
        // Centred in a clip 300 wide, the 500 wide child sticks out by 100 on each side, which the
        // mask has to cut off.
        Node* child = MakeBox("Child", clip, {150, 100}, {500, 80});
        child->GetComponent<Image>()->SetSprite(Sprite::Get("Frame/InClip"));

        Node* faded = MakeBox("Faded", canvas->GetNode(), {800, 500}, {260, 260});
        faded->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
        auto* fill = faded->GetComponent<Image>();
        fill->SetSprite(Sprite::Get("Frame/Fill"));
        fill->SetType(ImageType::Filled);
        fill->SetFillMethod(FillMethod::Radial360);
        fill->SetFillAmount(0.7f);
    }

    Subscription quadSource;
};

TEST_F(FixedFrameTest, FrameMatchesTheRecordedOneByteForByte) {
    BuildWorld();
    BuildInterface();
    Engine::Step();
    int w = 0, h = 0;
    auto pixels = Renderer::ReadPixels(w, h);
    ASSERT_EQ(w, 1080);
    ASSERT_EQ(h, 1920);

    const char* record = std::getenv("GAME_RECORD_FRAMES");
    if (record && std::string(record) == "1") {
        std::filesystem::create_directories(std::filesystem::path(GoldenPath).parent_path());
        ASSERT_TRUE(ImageIO::WritePng(GoldenPath, pixels.data(), w, h, 4));
        // Ends as skipped, because a frame that was only just written would match itself and prove
        // nothing.
        GTEST_SKIP() << "recorded " << GoldenPath;
    }
    auto golden = ImageIO::ReadPng(GoldenPath);
    ASSERT_TRUE(golden) << "no recorded frame at " << GoldenPath;
    // The sizes must agree before the loop below, which uses one index for both pixel buffers.
    ASSERT_EQ(golden->width, w);
    ASSERT_EQ(golden->height, h);
    size_t differing = 0, first = pixels.size();
    // Each pixel is four bytes, so i is the byte offset of a pixel. All differences are counted
    // first and reported as one failure, not one per pixel.
    for (size_t i = 0; i < pixels.size(); i += 4)
        if (!std::equal(&pixels[i], &pixels[i] + 4, &golden->pixels[i])) {
            ++differing;
            first = std::min(first, i);
        }
    if (differing > 0) {
        std::string got = (std::filesystem::temp_directory_path() / "FixedFrame-actual.png").string();
        ImageIO::WritePng(got, pixels.data(), w, h, 4);
        // Turns the byte offset into a pixel number, then into a column and row: offset 4324 is
        // pixel 1081, which at width 1080 is x 1, y 1.
        size_t px = first / 4;
        ADD_FAILURE() << differing << " pixels differ, the first at x " << px % w << ", y " << px / w
                      << " from the top; this frame is in " << got;
    }
}

}  // namespace
