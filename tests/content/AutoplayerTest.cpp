// The scripted player on the real "Main" scene: it plays levels of placeholder stages through input
// injection alone, one line per stage and per level, and starts each next level from the diary memory.
#include <gtest/gtest.h>

#include "content/Autoplayer.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(Autoplayer, PlaysThreeLevelsAndSavesTheProgress) {
    GameHarness harness;
    harness.LoadScene("Main");
    Autoplayer player(3);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 240));
    EXPECT_TRUE(player.Succeeded());
    EXPECT_EQ(player.LevelsPlayed(), 3);
    EXPECT_EQ(harness.PrefInt("HighScoreLevel"), 4);
    EXPECT_EQ(harness.PrefInt("UnlockedEnvironments"), 3);
    EXPECT_EQ(harness.LogCount("autoplay: level 1 College stage"), 3);
    EXPECT_EQ(harness.LogCount(" completed in "), 3);
    EXPECT_TRUE(harness.LogContains("autoplay: level 2 Cafe stage 2/2 Environment (second place)"));
    EXPECT_TRUE(harness.LogContains("autoplay: level 3 Summer"));
}

TEST(Autoplayer, AReturningPlayerStartsFromTheDiaryMemory) {
    GameHarness harness;
    engine::Prefs::SetInt("HighScoreLevel", 5);
    engine::Prefs::SetInt("UnlockedEnvironments", 10);
    harness.LoadScene("Main");
    Autoplayer player(1);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 120));
    EXPECT_TRUE(player.Succeeded());
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 Pub stage 1/2 Dressing"));
    EXPECT_EQ(harness.PrefInt("UnlockedEnvironments"), 11);
}

}  // namespace
