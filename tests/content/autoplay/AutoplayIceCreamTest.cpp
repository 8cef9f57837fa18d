// The scripted player at the ice cream, started from its diary memory with the debug key off: it taps
// the cup, the spatula at each of its steps, three toppings and the candy stick, holds its turn while
// the scoops fill the cup and the bubbles play, and ends the level with the episode's next button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "tests/support/LevelStart.h"

namespace {

TEST(AutoplayIceCream, TheCupTheSpatulaTheToppingsAndTheCandyStickInTurn) {
    GameHarness harness;
    ASSERT_TRUE(PlayFromMemory(harness, eEnvironments::IceCream, 180));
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
    ExpectAutoplayInOrder(harness.LogLines(), lines);
    EXPECT_EQ(harness.LogCount("autoplay: tap Spatula"), 3);
}

}  // namespace
