// The scripted player in the pub and the streamer home, each level started from its diary memory with
// the debug key off: the pub's taps in order, and the runner played until a game beats the saved best,
// which is then left through the exit; the arrow game played to level 2 and left through the phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/storage/Prefs.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LevelStart.h"

namespace {

struct Played {
    bool succeeded = false;
    std::vector<std::string> log;
};

Played PlayLevel(GameHarness& harness, eEnvironments environment) {
    Played out;
    out.succeeded = PlayFromMemory(harness, environment);
    out.log = harness.LogLines();
    return out;
}

TEST(AutoplayPubStreamer, ThePubIsMixedDrunkAndEndedThroughThePhone) {
    GameHarness harness;
    Played played = PlayLevel(harness, eEnvironments::Pub);
    EXPECT_TRUE(played.succeeded);
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 Pub completed"));
    EXPECT_FALSE(harness.LogContains("stand-in environment Pub"));
    ExpectAutoplayInOrder(played.log,
                          {"bubble Pub Opening Bubbles 0", "tap Bottle Shelf", "tap Bottle Red", "tap Bottle Blue",
                           "tap Bottle Yellow", "tap Pub Glass", "tap Straw Pink", "bubble Pub After Drink Bubbles 0",
                           "tap Phone Notification", "tap Phone", "tap NextButton"});
}

TEST(AutoplayPubStreamer, TheRunnerIsPlayedUntilAGameBeatsTheBestAndThenLeft) {
    GameHarness harness;
    Played played = PlayLevel(harness, eEnvironments::StreamerHome);
    EXPECT_TRUE(played.succeeded);
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 StreamerHome completed"));
    EXPECT_FALSE(harness.LogContains("debug key"));
    ExpectAutoplayInOrder(played.log,
                          {"bubble Streamer Before Stream Bubbles 0", "tap Streamer Computer",
                           "bubble Streamer Stream Bubbles 0", "tap Dino Player", "tap Exit Button", "tap NextButton"});
    EXPECT_GT(harness.PrefInt("DinoHighScore", 0), 26);
}

TEST(AutoplayPubStreamer, AGameLostBelowTheBestIsPlayedAgain) {
    GameHarness harness;
    engine::Prefs::SetInt("DinoHighScore", 1000);  // out of reach: every game is lost below it
    Played played = PlayLevel(harness, eEnvironments::StreamerHome);
    EXPECT_TRUE(played.succeeded);
    EXPECT_EQ(harness.PrefInt("DinoHighScore", 0), 1000);
    int replays = static_cast<int>(std::count_if(played.log.begin(), played.log.end(), [](const std::string& l) {
        return l.find("autoplay: tap Play Again Button") != std::string::npos;
    }));
    EXPECT_EQ(replays, 4);  // five games, then the exit
    ExpectAutoplayInOrder(played.log, {"tap Play Again Button", "tap Exit Button", "tap NextButton"});
}

TEST(AutoplayPubStreamer, TheArrowGameIsPlayedToLevelTwoThenEndedAndLeftThroughThePhone) {
    GameHarness harness;
    Played played = PlayLevel(harness, eEnvironments::StreamerHome2);
    EXPECT_TRUE(played.succeeded);
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 StreamerHome2 completed"));
    EXPECT_FALSE(harness.LogContains("stand-in environment StreamerHome2"));
    // Level 1's six arrows all land clear; level 2 is ended on purpose.
    ExpectAutoplayInOrder(played.log, {"tap Streamer Computer", "bubble Streamer Stream Bubbles 0", "tap Start Screen",
                                       "tap Main Circle", "tap Main Circle (blocked)", "arrows level 2 score 8",
                                       "tap Exit Button", "tap Phone Notification", "tap Phone", "tap NextButton"});
    int notificationTaps =
        static_cast<int>(std::count_if(played.log.begin(), played.log.end(), [](const std::string& l) {
            return l.find("autoplay: tap Phone Notification") != std::string::npos;
        }));
    EXPECT_EQ(notificationTaps, 1);
    EXPECT_FALSE(engine::Prefs::HasKey("AAHighScore"));
}

}  // namespace
