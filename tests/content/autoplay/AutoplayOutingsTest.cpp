// The scripted player in the summer, the skiing, the stage-light shoot, the park and the streamer photo,
// each level started from its diary memory with the debug key off: it taps each prop as its turn
// comes, sees the bubbles open, holds its turn through the ride, the walk and the likes, and ends the
// level with the environment's own next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/autoplay/Autoplayer.h"
#include "engine/platform/Prefs.h"
#include "levelflow/level/LevelManager.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(AutoplayOutings, EachEpisodeIsPlayedThroughItsOwnNextButton) {
    struct Case {
        eEnvironments environment;
        std::vector<std::string> lines;  // in the order they must come
    };
    const Case cases[] = {
        {eEnvironments::Summer,
         {"bubble Greeting Bubble", "tap Lemonade", "bubble Lemonade Bubble", "tap Swim Ring", "tap NextButton"}},
        {eEnvironments::Skiing, {"tap Cable Car", "bubble Ski Bubbles 0", "bubble Ski Bubbles 1", "tap NextButton"}},
        {eEnvironments::Vetrin, {"tap Photo", "tap NextButton"}},
        {eEnvironments::Park, {"bubble Great Day Bubbles 0", "bubble Looks Happy Bubbles 0", "tap NextButton"}},
        {eEnvironments::StreamerPhoto, {"tap Photo", "tap NextButton"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.environment));
        GameHarness harness;
        engine::Prefs::SetInt("HighScoreLevel", 5);
        engine::Prefs::SetInt("UnlockedEnvironments", static_cast<int>(c.environment));
        harness.LoadScene("Main");
        LevelManager::Instance()->DebugKeys = false;  // no stage may need the key
        Autoplayer player(1);
        ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 180));
        EXPECT_TRUE(player.Succeeded());
        EXPECT_TRUE(harness.LogContains("autoplay: level 1 " + EnumName(c.environment) + " completed"));
        std::vector<std::string> log = harness.LogLines();
        auto at = log.begin();
        for (const std::string& line : c.lines) {
            at = std::find_if(at, log.end(),
                              [&](const std::string& l) { return l.find("autoplay: " + line) != std::string::npos; });
            EXPECT_NE(at, log.end()) << "missing, or out of order: " << line;
            if (at == log.end()) break;
        }
    }
}

}  // namespace
