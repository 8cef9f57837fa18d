/*
 * Checks how the configuration asset is validated and how its shared instance is found. The
 * validation tests run GameConfig::CheckFile on the shipped file or on a damaged copy and look for
 * exact error texts, while the others go through GameConfig::Instance and count log lines. Copies
 * are written to dataDir, so the shipped file stays as it is.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/storage/Resources.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using TulvoSDK::GameConfig;

namespace {

class GameConfigTest : public FrameworkTest {
protected:
    // Parses the asset anew on each call, so one case can damage its JSON without touching the
    // next. Text that can't be parsed makes the parser throw, which fails the test here.
    static nlohmann::json Shipped() {
        std::ifstream in(std::string(GAME_SOURCE_ASSETS) + "/GameConfig.json");
        return nlohmann::json::parse(in);
    }
    std::string WriteCopy(const nlohmann::json& j) {
        auto path = (dataDir / "GameConfig.json").string();
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path reaches a reader.
        std::ofstream(path) << j.dump();
        return path;
    }
};

TEST_F(GameConfigTest, TheShippedAssetLoadsWithoutFaultsAndHoldsItsValues) {
    // With false, template names are not looked up in the registry. The same file does give an
    // error when the argument is true, as a later test shows.
    auto errors = GameConfig::CheckFile(std::string(GAME_SOURCE_ASSETS) + "/GameConfig.json", false);
    EXPECT_TRUE(errors.empty()) << errors.front();

    auto* config = GameConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(ErrorCount(), 0);
    EXPECT_EQ(config->Game.MaxContinueAmount, 1);
    EXPECT_FLOAT_EQ(config->Menus.ScreenFadeInDuration, 0.25f);
    EXPECT_FLOAT_EQ(config->Menus.ScreenFadeOutDuration, 0.15f);
    EXPECT_FLOAT_EQ(config->Haptics.DelayBetweenHaptics, 0.1f);
    EXPECT_EQ(config->Tweens.DefaultAppearTween.Ease, Ease::OutBack);
    EXPECT_EQ(config->Assets.Environments.size(), 31u);
    EXPECT_EQ(config->Assets.Environments.at(eEnvironments::College).EnvironmentStages.front(), eStages::DollSelection);
    EXPECT_EQ(config->Assets.Environments.at(eEnvironments::HomeDepression).EnvironmentStages,
              (std::vector<eStages>{eStages::Environment, eStages::Dressing}));
    EXPECT_EQ(config->Assets.ClothTypesDict.size(), 16u);
    EXPECT_EQ(config->Haptics.HapticsData.size(), 14u);
    EXPECT_EQ(config->Sound.SoundsDict.at(eSFXTypes::DollMove).Clip, "SFX_DollMove");
    EXPECT_EQ(config->DollHouse.RoomsDict.size(), 4u);
    EXPECT_EQ(GameConfig::Instance(), config);  // cached
}

TEST_F(GameConfigTest, ABrokenCopyIsAnErrorNamingTheField) {
    // One way to damage the asset and the exact error it must give. A null breakIt marks the case
    // that writes broken text by hand, since a dumped JSON value is itself valid JSON.
    struct Case {
        const char* name;
        std::function<void(nlohmann::json&)> breakIt;
        const char* expected;
    };
    // Errors name a field by its dotted path from the root. The wardrobe case removes a record
    // from Assets.Wardrobes, yet its error is expected at the Cafe entry that refers to it.
    std::vector<Case> cases = {
        {"missing section", [](auto& j) { j.erase("Sound"); }, "Sound: missing"},
        {"missing record field", [](auto& j) { j["Game"]["DressingStage"].erase("MinSnapDistance"); },
         "Game.DressingStage.MinSnapDistance: missing"},
        {"unknown ease", [](auto& j) { j["Tweens"]["DefaultFadeTween"]["Ease"] = "Wobbly"; },
         "Tweens.DefaultFadeTween.Ease: unknown ease \"Wobbly\""},
        {"wrong type", [](auto& j) { j["Game"]["LevelRewardAmount"] = "fifty"; },
         "Game.LevelRewardAmount: expected a whole number"},
        {"unknown key", [](auto& j) { j["Haptics"]["HapticsData"]["Nudge"] = "Selection"; },
         "Haptics.HapticsData: unknown key \"Nudge\""},
        {"environment without a record", [](auto& j) { j["Assets"]["Environments"].erase("Vet"); },
         "Assets.Environments.Vet: missing"},
        {"stage kind without a template", [](auto& j) { j["Assets"]["Stages"].erase("Makeup"); },
         "Assets.Stages.Makeup: missing"},
        {"wardrobe without a record", [](auto& j) { j["Assets"]["Wardrobes"].erase("Wardrobe3"); },
         "Assets.Environments.Cafe.IncludedWardrobes: Wardrobe3 has no record in Assets.Wardrobes"},
        {"stage list without its Environment stage",
         [](auto& j) {
             // Both names are known stages but neither is Environment, hence the 0 in the message.
             j["Assets"]["Environments"]["College"]["EnvironmentStages"] = {"DollSelection", "Dressing"};
         },
         "Assets.Environments.College.EnvironmentStages: needs exactly one \"Environment\" entry, not 0"},
        {"stage list with an unknown stage",
         [](auto& j) {
             // Environment stays in the list, so the rule of the case above is met and the unknown
             // name is what gets tested. It is the second entry, hence index 1.
             j["Assets"]["Environments"]["College"]["EnvironmentStages"] = {"Dressing", "Juggling", "Environment"};
         },
         "Assets.Environments.College.EnvironmentStages[1]: unknown name \"Juggling\""},
        {"not JSON", nullptr, "GameConfig: the file is not valid JSON"},
    };
    for (const auto& c : cases) {
        std::string path;
        if (c.breakIt) {
            auto j = Shipped();
            c.breakIt(j);
            path = WriteCopy(j);
        } else {
            path = (dataDir / "GameConfig.json").string();
            // An object cut off after its first key: the parser meets the end of the text where a
            // value must stand.
            std::ofstream(path) << "{ \"Game\": ";
        }
        auto errors = GameConfig::CheckFile(path, false);
        // Searches the whole list, because one change may give more than one error. The first
        // error is printed on failure, with a check for an empty list before front().
        EXPECT_NE(std::find(errors.begin(), errors.end(), c.expected), errors.end())
            << c.name << ": got " << (errors.empty() ? "" : errors.front());
    }
}

TEST_F(GameConfigTest, TemplateNamesAreCheckedAgainstTheRegistryWhenAsked) {
    auto errors = GameConfig::CheckFile(std::string(GAME_SOURCE_ASSETS) + "/GameConfig.json", true);
    EXPECT_NE(std::find(errors.begin(), errors.end(),
                        "Assets.Environments.College.Environment: template \"EnvironmentCollege\" is not registered"),
              errors.end());
}

TEST_F(GameConfigTest, AMissingAssetIsLoggedAndSearchedAgainOnTheNextAccess) {
    Paths::SetAssetsOverride(dataDir.string());  // an assets folder without the file
    EXPECT_EQ(GameConfig::Instance(), nullptr);
    EXPECT_EQ(GameConfig::Instance(), nullptr);
    EXPECT_EQ(Log::Count(
                  "[GameConfig] Can't find the object - TulvoSDK::GameConfig. Make sure it's on the Resources folder."),
              2);

    // The file appears with no reset in between, so a non-null result shows that the earlier
    // failures were not remembered.
    std::ofstream(dataDir / "GameConfig.json") << Shipped().dump();
    EXPECT_NE(GameConfig::Instance(), nullptr);
}

TEST_F(GameConfigTest, TwoLoadedAssetsUseTheFirstWithOneErrorLine) {
    auto first = std::make_shared<GameConfig>();
    first->Game.LevelRewardAmount = 7;
    GameConfig::AddLoaded(first);
    GameConfig::AddLoaded(std::make_shared<GameConfig>());
    EXPECT_EQ(GameConfig::Instance(), first.get());
    // Asked a second time so that the count of 1 below proves the line belongs to the search and
    // is not repeated for the cached object.
    EXPECT_EQ(GameConfig::Instance(), first.get());
    EXPECT_EQ(Log::Count("[GameConfig] There is more than 1 object of type - TulvoSDK::GameConfig. Choosing first."),
              1);
}

}  // namespace
