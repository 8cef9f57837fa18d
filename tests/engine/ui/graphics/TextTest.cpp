/*
 * Checks how a Text component lays itself out in its node's rect: where the anchor puts the text,
 * how its size answers to the screen and to an empty string, and when a long line wraps. Both
 * tests build a canvas with one label, change a setting and read TextRect or PreferredSize again.
 * They stop at once when no font is available.
 */
#include "engine/render/pixels/Font.h"
#include "engine/ui/graphics/Text.h"
#include "tests/engine/ui/UITest.h"

using namespace engine;
using namespace uitest;

namespace {

class TextTest : public UITest {};

TEST_F(TextTest, AlignmentPlacesTheRenderedTextInItsRect) {
    ASSERT_TRUE(Font::Available());
    auto* canvas = MakeCanvas("Canvas");
    Node* node = MakeBox("Label", canvas->GetNode(), {540, 960}, {600, 300}, false);  // local -300..300, -150..150
    auto* text = node->AddComponent<Text>("关卡 12");
    text->SetFontSize(60);
    struct Case {
        TextAnchor anchor;
        bool left, right, top, bottom, centredX, centredY;
    };
    const Case cases[] = {
        {TextAnchor::UpperLeft, true, false, true, false, false, false},
        {TextAnchor::MiddleCenter, false, false, false, false, true, true},
        {TextAnchor::LowerRight, false, true, false, true, false, false},
    };
    // One component is re-aligned for every case, so TextRect has to follow the latest anchor.
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        text->SetAlignment(c.anchor);
        UIRect r = text->TextRect();
        ASSERT_GT(r.width, 0);
        if (c.left) {
            EXPECT_FLOAT_EQ(r.x, -300);
        }
        if (c.right) {
            EXPECT_FLOAT_EQ(r.x + r.width, 300);
        }
        if (c.top) {
            EXPECT_FLOAT_EQ(r.y + r.height, 150);
        }
        if (c.bottom) {
            EXPECT_FLOAT_EQ(r.y, -150);
        }
        if (c.centredX) {
            EXPECT_NEAR(r.x + r.width / 2, 0, 0.5f);
        }
        if (c.centredY) {
            EXPECT_NEAR(r.y + r.height / 2, 0, 0.5f);
        }
    }
    // The glyphs are drawn at the screen's size: half the screen, half the texture, same canvas size.
    glm::vec2 full = text->PreferredSize();
    Screen::SetSize(540, 960);
    // The 10% slack covers glyphs being measured at half the pixel size.
    EXPECT_NEAR(text->PreferredSize().x, full.x, full.x * 0.1f);
    text->SetText("");
    EXPECT_EQ(text->PreferredSize(), glm::vec2(0));
    std::vector<UIQuad> quads;
    text->BuildQuads(quads, 1);
    EXPECT_TRUE(quads.empty());
}

TEST_F(TextTest, LongTextWrapsAtTheRectWidth) {
    ASSERT_TRUE(Font::Available());
    auto* canvas = MakeCanvas("Canvas");
    Node* node = MakeBox("Label", canvas->GetNode(), {540, 960}, {300, 600}, false);
    auto* text = node->AddComponent<Text>("一二三四五六七八九十一二三四五六七八九十");
    text->SetFontSize(50);
    UIRect wrapped = text->TextRect();
    EXPECT_LE(wrapped.width, 300);
    // At size 50 about six full-width characters fit in 300, so the twenty need about four lines.
    EXPECT_GT(wrapped.height, 100);  // several lines
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    UIRect oneLine = text->TextRect();
    // Unwrapped, twenty characters of about 50 come to roughly 1000; 900 leaves room for narrower
    // glyphs.
    EXPECT_GT(oneLine.width, 900);
    EXPECT_LT(oneLine.height, wrapped.height);
}

}  // namespace
