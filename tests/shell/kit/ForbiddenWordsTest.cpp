#include <fstream>

#include "engine/platform/storage/Paths.h"
#include "shell/kit/ForbiddenWords.h"
#include "tests/shell/ShellFixture.h"

using Kesh::ForbiddenWords;

namespace {
// "--" lines and empty lines are skipped; "、" splits a line; spaces inside a word are removed.
constexpr const char* Fixture =
    "-- names we refuse\n"
    "bad\n"
    "\n"
    "坏蛋、a b c\r\n"
    "--skip\n"
    "xyz、ａｂ\n";
}  // namespace

class ForbiddenWordsTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        ForbiddenWords::ResetForTests();
        ForbiddenWords::LoadFromText(Fixture);
    }
    void TearDown() override {
        ForbiddenWords::ResetForTests();
        ShellTest::TearDown();
    }
};

TEST_F(ForbiddenWordsTest, ListLinesGiveTheirWords) {
    std::set<std::u32string> expected{U"bad", U"坏蛋", U"abc", U"xyz", U"ａｂ"};
    EXPECT_EQ(ForbiddenWords::Words(), expected);
}

TEST_F(ForbiddenWordsTest, NamesAreCheckedByCodePointIgnoringCaseAndWhiteSpace) {
    struct Case {
        const char* name;
        bool forbidden;
    } cases[] = {
        {"My BAD name", true},
        {"b a d", true},
        {"b\u3000a\u00A0d", true},  // ideographic and no-break spaces are white space
        {"我是坏蛋Tom", true},      // a Chinese word inside a mixed-script name
        {"ＢＡＤ", false},          // full-width letters are not the ASCII word
        {"ＡＢ", true},             // but fold case within their own width
        {"xyabcz", true},           // overlapping candidates: "abc" inside
        {"xy z", true},
        {"ba", false},
        {"", false},
        {"bad\xFF", true},  // a stray byte does not hide the word
        {"Good name", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ForbiddenWords::isForbidden(c.name), c.forbidden) << c.name;
    EXPECT_EQ(ForbiddenWords::CheckedName("bad guy", "玩家"), "玩家");
    EXPECT_EQ(ForbiddenWords::CheckedName("Lily", "玩家"), "Lily");
}

TEST_F(ForbiddenWordsTest, LoadsTheResourceOnceAndAMissingOneForbidsNothing) {
    ForbiddenWords::ResetForTests();
    auto assets = dataDir / "assets";
    std::filesystem::create_directories(assets);
    engine::Paths::SetAssetsOverride(assets.string());
    EXPECT_FALSE(ForbiddenWords::isForbidden("bad"));

    std::ofstream(assets / "ForbiddenWords.txt") << "\xEF\xBB\xBF"
                                                    "a、b c\n";
    ForbiddenWords::Load();
    EXPECT_EQ(ForbiddenWords::Words(), (std::set<std::u32string>{U"a", U"bc"}));
    std::ofstream(assets / "ForbiddenWords.txt") << "other\n";
    ForbiddenWords::Load();  // already loaded: the file is not read again
    EXPECT_FALSE(ForbiddenWords::isForbidden("other"));
    engine::Paths::SetAssetsOverride("");
}
