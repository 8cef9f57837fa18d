/*
 * Checks reading files below an assets folder and pulling fields out of JSON. For each fixture
 * test a small tree is written and Paths is pointed at it; the log is emptied too, so a test can
 * check the returned value and the message that goes with it. The JSON cases need no files and run
 * without the fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Resources.h"
#include "tests/engine/platform/TempFolder.h"

using namespace engine;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        TempFolder::WriteFile(root / "assets/config/game.json", R"({"levels": 3, "name": "美妆"})");
        TempFolder::WriteFile(root / "assets/StreamingAssets/story.txt", "once");
        TempFolder::WriteFile(root / "assets/bad.json", "{");
        TempFolder::WriteFile(root / "secret.txt", "outside");
        Paths::SetAssetsOverride(root / "assets");
    }
    void TearDown() override {
        Paths::ResetForTests();
        Log::SetEcho(true);
    }
    TempFolder root;
};

TEST_F(ResourcesTest, ReadsPackagedAndStreamingFiles) {
    auto config = Resources::LoadJson("config/game.json");
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(Json::GetInt(*config, "levels"), 3);
    EXPECT_EQ(Resources::LoadText("story.txt", ResourceRoot::StreamingAssets), "once");
    EXPECT_EQ(Resources::LoadBytes("story.txt", ResourceRoot::StreamingAssets).size(), 4u);
    EXPECT_TRUE(Resources::Exists("config/game.json"));
    EXPECT_FALSE(Resources::Exists("story.txt"));  // streaming assets are not packaged resources

    // A miss through LoadText or LoadJson leaves a line in the log, while TryLoadText reports it
    // only by its empty optional. The log is cleared before that last call, or the lines from the
    // earlier misses would fail the check for an empty log.
    EXPECT_EQ(Resources::LoadText("config/missing.json"), "");
    EXPECT_TRUE(Log::Contains("Resource not found: config/missing.json"));
    EXPECT_FALSE(Resources::LoadJson("bad.json").has_value());
    EXPECT_TRUE(Log::Contains("not valid JSON: bad.json"));
    Log::Clear();
    EXPECT_FALSE(Resources::TryLoadText("config/missing.json").has_value());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(ResourcesTest, PathsThatLeaveTheAssetsFolderAreRefused) {
    // "../secret.txt" exists: refusal is by the path's shape, not by whether the file is there.
    for (const char* path :
         {"../secret.txt", "config/../../secret.txt", "..", "config/..", "/etc/hostname", "", "..\\secret.txt"}) {
        SCOPED_TRACE(path);
        // Cleared for each path, so the refusal found below must come from this path and not from
        // the one before.
        Log::Clear();
        EXPECT_EQ(Resources::LoadText(path), "");
        EXPECT_FALSE(Resources::Exists(path));
        EXPECT_TRUE(Log::Contains("Resource path refused"));
    }
    // StreamingAssets lies one folder deeper than assets, so it takes two steps up to point at
    // secret.txt.
    EXPECT_FALSE(Resources::LoadText("../../secret.txt", ResourceRoot::StreamingAssets).size());
    // Only a whole ".." component counts as climbing. A leading "./" and a file name that merely
    // starts with two dots are accepted.
    for (const char* path : {"config/game.json", "./config/game.json", "config/..game.json"})
        EXPECT_TRUE(Resources::IsSafeRelativePath(path)) << path;
}

// A getter hands back the caller's default when the field has the wrong type or does not fit,
// while integers and floats convert into each other. GetArray and GetObject can be chained or
// measured without checking the type first.
TEST(JsonTest, ParsingAndFieldsNeverThrow) {
    EXPECT_FALSE(Json::Parse("{\"a\": ").has_value());
    EXPECT_FALSE(Json::Parse("").has_value());
    auto j = Json::Parse(R"({"i": 5, "f": 2.75, "big": 99999999999, "s": "x", "b": true, "arr": [1], "o": {"k": 1}})");
    ASSERT_TRUE(j.has_value());
    EXPECT_EQ(Json::GetInt(*j, "i"), 5);
    EXPECT_EQ(Json::GetInt(*j, "f"), 2);         // truncated
    EXPECT_EQ(Json::GetInt(*j, "big", -1), -1);  // out of int range: the default
    EXPECT_EQ(Json::GetInt64(*j, "big"), 99999999999);
    EXPECT_FLOAT_EQ(Json::GetFloat(*j, "i"), 5.0f);
    EXPECT_EQ(Json::GetInt(*j, "s", 9), 9);  // wrong type: the default
    EXPECT_EQ(Json::GetString(*j, "i", "d"), "d");
    EXPECT_TRUE(Json::GetBool(*j, "b"));
    EXPECT_EQ(Json::GetArray(*j, "arr").size(), 1u);
    EXPECT_TRUE(Json::GetArray(*j, "o").empty());
    EXPECT_EQ(Json::GetInt(Json::GetObject(*j, "o"), "k"), 1);
    EXPECT_EQ(Json::GetInt(nlohmann::json::array(), "i", 4), 4);                     // not an object
    EXPECT_EQ(Json::Dump(nlohmann::json(std::string("\xff"))), "\"\xEF\xBF\xBD\"");  // bad UTF-8 replaced
}

}  // namespace
