/*
 * Renders and measures text and checks the size, the ink and the outcome when the font file cannot
 * be opened. Expected sizes mostly come from Font::Measure, which holds the drawing and the
 * measuring to the same result. The font path is shared by the whole Font class, so the test that
 * changes it has to put a working font back before it ends.
 */
#include "engine/render/pixels/Font.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Index 3 is the alpha of the first RGBA pixel and steps of 4 visit the alpha of the others. Each
// comparison adds 0 or 1, so faint edge pixels are left out.
int InkedPixels(const Texture& t) {
    int n = 0;
    for (size_t i = 3; i < t.Pixels().size(); i += 4) n += t.Pixels()[i] > 128;
    return n;
}

}  // namespace

TEST_F(RenderTest, ChineseTextProducesPixels) {
    auto text = Font::RenderText("换装游戏", 32, {1, 1, 1, 1});
    ASSERT_TRUE(text) << "font: " << Font::FontPath();
    glm::ivec2 size = Font::Measure("换装游戏", 32);
    EXPECT_EQ(text->Width(), size.x);
    EXPECT_GT(size.x, 4 * 24);  // four full-width glyphs, not four missing-glyph boxes squeezed
    EXPECT_GT(InkedPixels(*text), 200);
    // Doubling the pixel size should about double the width; asking for more than one and a half
    // times leaves room for rounding.
    EXPECT_GT(Font::Measure("换装游戏", 64).x, size.x * 3 / 2);
    auto wrapped = Font::RenderTextWrapped("第一行\n第二行", 24, {0, 0, 0, 1}, 500);
    ASSERT_TRUE(wrapped);
    EXPECT_GE(wrapped->Height(), 2 * Font::LineHeight(24) - 2);
    EXPECT_EQ(Font::RenderText("", 32, {1, 1, 1, 1}), nullptr);
}

TEST_F(RenderTest, FittingTextTakesTheLargestSizeThatFitsElseTheSmallest) {
    struct Case {
        const char* text;
        int maxWidth;
        int expectedPx;
    };
    // Ten full-width glyphs take about 240 pixels at size 24, and about 120 at size 12, which is
    // what fits in 130. Even size 8 needs about 80, so a limit of 10 yields the smallest size and
    // the text is wider than asked.
    const std::string wide = "一二三四五六七八九十";
    for (const Case& c :
         {Case{"ab", 500, 24}, Case{wide.c_str(), 500, 24}, Case{wide.c_str(), 130, 12}, Case{wide.c_str(), 10, 8}}) {
        auto text = Font::RenderTextFitting(c.text, c.maxWidth, 24, 8, {0, 0, 0, 1});
        ASSERT_TRUE(text) << c.text;
        glm::ivec2 expected = Font::Measure(c.text, c.expectedPx);
        EXPECT_EQ(glm::ivec2(text->Width(), text->Height()), expected) << c.text << " in " << c.maxWidth;
    }
    EXPECT_EQ(Font::RenderTextFitting("", 100, 24, 8, {0, 0, 0, 1}), nullptr);
}

TEST_F(RenderTest, MissingFontIsOneClearErrorNotACrash) {
    Font::SetFontPath(TempDir() + "/none.ttf");
    EXPECT_EQ(Font::RenderText("你好", 20, {1, 1, 1, 1}), nullptr);
    EXPECT_EQ(Font::Measure("你好", 20), glm::ivec2(0, 0));
    EXPECT_EQ(Font::RenderText("你好", 30, {1, 1, 1, 1}), nullptr);
    // Three calls have failed, at two different sizes, and together they may log the error just
    // once.
    EXPECT_EQ(Log::Count("cannot open the font file"), 1);
    // Placeholder art still works, just without its label.
    EXPECT_TRUE(Sprite::Get("NoFontSprite")->GetTexture());
    Font::SetFontPath("");
    EXPECT_TRUE(Font::Available());
}
