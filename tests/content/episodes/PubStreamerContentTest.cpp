// The pub's and the streamer home's load checks: the shipped settings pass, and each setting the
// episodes cannot play with is named.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "content/episodes/EnvironmentContent.h"
#include "content/episodes/streamer/StreamerHomeContent.h"
#include "content/episodes/town/PubContent.h"
#include "framework/config/GameConfig.h"
#include "tests/support/GameHarness.h"

namespace {

// The configuration is one shared instance, so it is cleared on both sides of a test: a setting
// spoiled here can't reach the next test, and one left by an earlier test can't reach this one.
// The harness is a member, so it is already built when SetUp clears.
class PubStreamerContent : public ::testing::Test {
protected:
    void SetUp() override { TulvoSDK::GameConfig::ClearForTests(); }
    void TearDown() override { TulvoSDK::GameConfig::ClearForTests(); }
    // Asks for the instance at every call and keeps no reference, so a lambda that runs after a
    // clear writes to the configuration in use then.
    static EnvironmentsVariablesEditor& Vars() { return TulvoSDK::GameConfig::Instance()->Environments; }
    GameHarness harness;
};

TEST_F(PubStreamerContent, TheShippedSettingsPass) {
    EXPECT_EQ(PubContent::Check(), std::vector<std::string>{});
    EXPECT_EQ(StreamerHomeContent::Check(), std::vector<std::string>{});
}

TEST_F(PubStreamerContent, SettingsTheEpisodesCannotPlayWithAreNamed) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        std::function<std::vector<std::string>()> check;
        const char* named;
    };
    // The two bottle amounts, 0 and 8, lie just outside the accepted range; the end of the test
    // shows that 7 still passes.
    const Case cases[] = {
        {"no layer", [] { Vars().Pub.TargetBottleAmount = 0; }, PubContent::Check, "TargetBottleAmount is 0"},
        {"more layers than the glass", [] { Vars().Pub.TargetBottleAmount = 8; }, PubContent::Check,
         "TargetBottleAmount is 8"},
        {"no names", [] { Vars().streamerDinoGame.Names.clear(); }, StreamerHomeContent::Check, "Names is empty"},
        {"no messages", [] { Vars().streamerDinoGame.Messages.clear(); }, StreamerHomeContent::Check,
         "Messages is empty"},
        {"no emojis", [] { Vars().streamerDinoGame.Emojis.clear(); }, StreamerHomeContent::Check, "Emojis is empty"},
        {"a zero gap",
         [] {
             // The range is in order, but its lower end is 0.
             Vars().streamerDinoGame.BlockSpawnRange = {0, 1};
         },
         StreamerHomeContent::Check, "BlockSpawnRange"},
        {"a reversed range",
         [] {
             // Both ends are above 0, but the lower one is the larger.
             Vars().streamerDinoGame.BlockSpawnRange = {2, 1};
         },
         StreamerHomeContent::Check, "BlockSpawnRange"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this clear the spoiled settings would pile up: the case without messages would
        // still have no names, and its check would give two faults where one is expected.
        TulvoSDK::GameConfig::ClearForTests();
        c.spoil();
        auto faults = c.check();
        // Must stop the test on failure, because the next line reads the first fault.
        ASSERT_EQ(faults.size(), 1u);
        EXPECT_NE(faults[0].find(c.named), std::string::npos) << faults[0];
    }
    // The configuration check names them too.
    TulvoSDK::GameConfig::ClearForTests();
    Vars().Pub.TargetBottleAmount = 0;
    auto faults = EnvironmentContent::Check();
    // Counts the matching lines and not the whole list, so the test holds whatever else this wider
    // check reports, yet still fails if the same fault is listed twice.
    EXPECT_EQ(std::count_if(faults.begin(), faults.end(),
                            [](const std::string& f) { return f.find("TargetBottleAmount") != std::string::npos; }),
              1);
    TulvoSDK::GameConfig::ClearForTests();
    Vars().Pub.TargetBottleAmount = 7;  // every layer of the glass
    EXPECT_EQ(PubContent::Check(), std::vector<std::string>{});
}

}  // namespace
