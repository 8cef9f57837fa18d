// The scripted player in the summer, the skiing, the stage-light shoot, the park and the streamer photo,
// each level started from its diary memory with the debug key off: it taps each prop as its turn
// comes, sees the bubbles open, holds its turn through the ride, the walk and the likes, and ends the
// level with the environment's own next button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "tests/support/LevelStart.h"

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
        ASSERT_TRUE(PlayFromMemory(harness, c.environment, 180));
        EXPECT_TRUE(harness.LogContains("autoplay: level 1 " + EnumName(c.environment) + " completed"));
        ExpectAutoplayInOrder(harness.LogLines(), c.lines);
    }
}

}  // namespace
