// The scripted player on the real "Main" scene: it plays levels of placeholder stages through input
// injection alone, one line per stage and per level, and starts each next level from the diary memory.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "bridge/android/SimulatedJavaSide.h"
#include "content/autoplay/Autoplayer.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Prefs.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/level/LevelManager.h"
#include "meta/rewards/Screen_DailyReward.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LevelStart.h"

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

// Every stage change while playing pays 10 coins except the level's last, whose star button pays the
// level reward instead; the diary's reset after the hand-over commits them to the saved total.
TEST(Autoplayer, SavesTheStageCoinsAndTheLevelRewardOfAPlayedLevel) {
    GameHarness harness;
    harness.LoadScene("Main");
    int changesWhilePlaying = 0;
    auto counted = LevelManager::OnStageChanged.Subscribe([&] {
        auto* game = TulvoSDK::GameManagerBase::Instance();
        if (game && game->GameState == TulvoSDK::eGameState::Playing) ++changesWhilePlaying;
    });
    Autoplayer player(1);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 120));
    ASSERT_TRUE(player.Succeeded());
    ASSERT_TRUE(harness.LogContains("autoplay: level 1 College stage 3/3 Environment"));
    int paidChanges = changesWhilePlaying - 1;  // the last change ends the level: the reward pays for it
    EXPECT_EQ(paidChanges, 2);
    EXPECT_EQ(harness.PrefInt("CoinsAmount"),
              10 * paidChanges + TulvoSDK::GameConfig::Instance()->Game.LevelRewardAmount);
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

// A player who has played every memory and one level more, as the data folder holds it: the next
// tap plays a memory at random, its filing ends in the replay offer, and accepting it plays the first
// memory again while the level number counts on. On a new day the calendar opens with the offer and
// the claim's press accepts it, so the calendar is closed inside the first memory.
TEST(Autoplayer, AfterEveryMemoryTheReplayOfferStartsAgainFromTheFirst) {
    struct Case {
        bool newDay;
        const char* answer;  // how the offer and the calendar are seen off
    };
    for (const Case c : {Case{false, "accept the replay offer"}, Case{true, "close the daily reward calendar"}}) {
        SCOPED_TRACE(c.answer);
        GameHarness harness;
        nlohmann::json saved = {{"HighScoreLevel", 33}, {"UnlockedEnvironments", 31}};
        if (!c.newDay) saved["LastRewardDate"] = Screen_DailyReward::TodayOfYear();
        std::ofstream(engine::Prefs::FilePath()) << saved.dump();
        engine::Prefs::Reload();
        harness.LoadScene("Main");
        Autoplayer player(2);
        ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 480));
        EXPECT_TRUE(player.Succeeded());
        ExpectAutoplayInOrder(harness.LogLines(),
                              {"the diary's next button", "level 1 ", c.answer, "level 2 College stage 3/3"});
        EXPECT_EQ(harness.PrefInt("HighScoreLevel"), 35);
        EXPECT_EQ(harness.PrefInt("UnlockedEnvironments"), 1);
    }
}

}  // namespace

// On a channel with red packets the player claims the new-user packet and closes the withdrawal window,
// then plays on; a second run on the same data folder goes on counting the day's online time.
TEST(Autoplayer, ClaimsRedPacketsAndAnotherRunGoesOnCounting) {
    GameHarness harness;
    auto onlineSeconds = [&] {
        auto record = nlohmann::json::parse(harness.PrefString("HongBaoTimeData_KEY", "{}"));
        return record.value("__totleSecondTime", 0);
    };
    harness.Android().SetSetting("channel", "xiaomi");
    harness.Boot();
    {
        Autoplayer player(1);
        ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 120));
        EXPECT_TRUE(player.Succeeded());
    }
    EXPECT_TRUE(harness.LogContains("autoplay: red packet: ButtonClaim"));
    EXPECT_TRUE(harness.LogContains("autoplay: red packet: ButtonClose"));
    EXPECT_NE(harness.PrefString("HongbaoStarter.HongbaoData").find("\"hongbaoAmount\":8.88"), std::string::npos);
    const int firstRun = onlineSeconds();
    EXPECT_GT(firstRun, 10);

    harness.Restart();
    harness.Android().SetSetting("channel", "xiaomi");
    harness.Boot();
    Autoplayer player(1);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 120));
    EXPECT_TRUE(player.Succeeded());
    EXPECT_GT(onlineSeconds(), firstRun + 10);
}

// The first two levels are played through their own episodes, not stand-ins: College's bubbles, the
// cafe's zones and props, and its second place's bubbles, each move on its own line.
TEST(Autoplayer, PlaysTheShortEpisodesThroughTheirOwnMoves) {
    GameHarness harness;
    harness.LoadScene("Main");
    Autoplayer player(2);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 240));
    EXPECT_TRUE(player.Succeeded());
    for (const char* line : {"autoplay: bubble College Bubbles 0", "autoplay: tap Cup Zone", "autoplay: tap Cake Zone",
                             "autoplay: bubble Cafe Second Bubbles 1"})
        EXPECT_TRUE(harness.LogContains(line)) << line;
    EXPECT_FALSE(harness.LogContains("stand-in environment College"));
    EXPECT_FALSE(harness.LogContains("stand-in environment Cafe"));
    EXPECT_EQ(harness.LogCount("autoplay: tap NextButton"), 3);  // Cafe's first place, its second, College's
}
