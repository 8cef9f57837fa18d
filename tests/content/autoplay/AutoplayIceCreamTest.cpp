// The scripted player at the ice cream, started from its diary memory with the debug key off: it taps
// the cup, the spatula at each of its steps, three toppings and the candy stick, holds its turn while
// the scoops fill the cup and the bubbles play, and ends the level with the episode's next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/autoplay/Autoplayer.h"
#include "engine/platform/Prefs.h"
#include "levelflow/level/LevelManager.h"
#include "tests/support/GameHarness.h"

namespace {

TEST(AutoplayIceCream, TheCupTheSpatulaTheToppingsAndTheCandyStickInTurn) {
    GameHarness harness;
    engine::Prefs::SetInt("HighScoreLevel", 5);
    engine::Prefs::SetInt("UnlockedEnvironments", static_cast<int>(eEnvironments::IceCream));
    harness.LoadScene("Main");
    LevelManager::Instance()->DebugKeys = false;  // no stage may need the key
    Autoplayer player(1);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 180));
    EXPECT_TRUE(player.Succeeded());
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 IceCream completed"));
    EXPECT_FALSE(harness.LogContains("debug key"));
    const std::vector<std::string> lines = {"bubble Before Emily Bubbles 0",
                                            "tap Emily Cup",
                                            "tap Spatula",
                                            "tap Spatula",
                                            "tap Spatula",
                                            "tap Cherries",
                                            "tap Sprinkles",
                                            "tap Chocolate",
                                            "tap Candy Stick",
                                            "candy stick added",
                                            "bubble Emily Bubbles 0",
                                            "tap NextButton"};
    std::vector<std::string> log = harness.LogLines();
    auto at = log.begin();
    for (const std::string& line : lines) {
        at = std::find_if(at, log.end(),
                          [&](const std::string& l) { return l.find("autoplay: " + line) != std::string::npos; });
        ASSERT_NE(at, log.end()) << "missing, or out of order: " << line;
        ++at;
    }
    EXPECT_EQ(harness.LogCount("autoplay: tap Spatula"), 3);
}

}  // namespace
