// The scripted player's visit to the dollhouse at the diary after level 3, then the level it goes on to.
#include <gtest/gtest.h>

#include "content/autoplay/Autoplayer.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "meta/DiaryController.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(AutoplayDollhouse, VisitsOnceAfterTheBathroomOpensBuysAndChoosesThenPlaysTheNextLevel) {
    GameHarness harness;
    engine::Prefs::SetInt("HighScoreLevel", 4);
    engine::Prefs::SetInt("UnlockedEnvironments", 3);
    engine::Prefs::SetInt("LastRewardDate", DiaryController::TodayOfYear());
    engine::Prefs::SetInt("CoinsAmount", 150);
    harness.LoadScene("Main");
    LevelManager::Instance()->DebugKeys = true;  // the debug key must not be needed
    Autoplayer player(1);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 180));
    EXPECT_TRUE(player.Succeeded());
    EXPECT_EQ(player.LevelsPlayed(), 1);
    EXPECT_EQ(harness.LogCount("autoplay: dollhouse Bedroom item 0 bought for 100 coins: 150 -> 50"), 1);
    EXPECT_EQ(harness.LogCount("autoplay: dollhouse: entered"), 1);
    EXPECT_FALSE(harness.LogContains("the debug key"));
    EXPECT_FALSE(harness.LogContains("stuck"));
    auto& rooms = TulvoSDK::PlayerPrefManager::Instance()->RoomsDict;
    EXPECT_TRUE(rooms[eRooms::Bathroom].IsRoomUnlocked);
    EXPECT_TRUE(rooms[eRooms::Bedroom].RoomItems[0].IsUnlocked);
    EXPECT_EQ(rooms[eRooms::Bedroom].RoomItems[0].ItemVariationIndex, 1);
}

}  // namespace
