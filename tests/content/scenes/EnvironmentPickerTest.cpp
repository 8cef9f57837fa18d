// The debug environment picker in the main scene: present only with the debug switch, shown while the
// diary is up, hidden when a level starts, and the chosen environment's memory starts its level.
#include <gtest/gtest.h>

#include "content/scenes/GameContent.h"
#include "engine/core/Node.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/config/GameEnums.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/StageDebug.h"
#include "tests/support/GameHarness.h"

namespace {

class EnvironmentPicker : public ::testing::Test {
protected:
    void LoadReturningPlayer(bool debug) {
        GameContent::Register({.debug = debug});
        engine::Prefs::SetInt("HighScoreLevel", 3);
        engine::Prefs::SetInt("UnlockedEnvironments", 2);
        harness.LoadScene("Main");
        harness.Advance(0.5);
    }
    void TearDown() override { GameContent::Register({.debug = true}); }  // the harness's own switch
    GameHarness harness;
};

TEST_F(EnvironmentPicker, TheDiarysEventsShowItAndThePickedEnvironmentStarts) {
    LoadReturningPlayer(true);
    ASSERT_NE(harness.Find("Environment Picker"), nullptr);  // the diary is up at the start of the run
    std::vector<int> skipped;
    auto skip = StageDebug::OnEnvironmentSkip.Subscribe([&](int e) { skipped.push_back(e); });

    ASSERT_TRUE(harness.Tap("EnvironmentDropdown"));
    const std::string item = "Item 5: " + EnumName(static_cast<eEnvironments>(5));
    ASSERT_TRUE(harness.Tap(item));
    ASSERT_TRUE(harness.Tap("EnvironmentEnterButton"));
    EXPECT_EQ(skipped, std::vector<int>{5});
    EXPECT_EQ(harness.PrefInt("UnlockedEnvironments"), 5);

    auto* level = LevelManager::Instance();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return !level->EnvironmentStages.empty(); }, 5));
    EXPECT_EQ(static_cast<int>(level->ActiveEnvironmentType), 5);
    EXPECT_EQ(harness.Find("Environment Picker"), nullptr);  // the level started: hidden
}

TEST_F(EnvironmentPicker, TheFirstLaunchBuildsItsLevelWithTheDiaryClosedAndThePickerHidden) {
    harness.LoadScene("Main");
    harness.Advance(0.5);
    EXPECT_NE(harness.FindIncludingInactive("Environment Picker"), nullptr);
    EXPECT_EQ(harness.Find("Environment Picker"), nullptr);
}

TEST_F(EnvironmentPicker, WithoutTheDebugSwitchThereIsNoPicker) {
    LoadReturningPlayer(false);
    EXPECT_EQ(harness.FindIncludingInactive("Environment Picker"), nullptr);
    EXPECT_EQ(harness.FindIncludingInactive("EnvironmentEnterButton"), nullptr);
}

}  // namespace
