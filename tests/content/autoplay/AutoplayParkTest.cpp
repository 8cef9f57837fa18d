// The scripted player in the amusement park, started from its diary memory with the debug key off: the
// carousel's panel, the starter, shots at ducks whose value shows (never a bomb), its report, the
// second panel, left swipes to the third board and the next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "tests/support/LevelStart.h"

namespace {

int Count(const std::vector<std::string>& log, const std::string& fragment) {
    return static_cast<int>(std::count_if(log.begin(), log.end(),
                                          [&](const std::string& l) { return l.find(fragment) != std::string::npos; }));
}

TEST(AutoplayPark, RidesShootsTheDucksAndSwipesToTheThirdBoard) {
    GameHarness harness;
    ASSERT_TRUE(PlayFromMemory(harness, eEnvironments::AmusementPark, 240));
    const std::vector<std::string> log = harness.LogLines();
    EXPECT_FALSE(harness.LogContains("stand-in environment AmusementPark"));
    ExpectAutoplayInOrder(
        log, {"bubble Carousel Bubbles 0", "tap MinistepContinueButton", "tap Duck Starter", "tap AmusementParkDuck",
              "ducks shot", "bubble Duck Bubbles 0", "tap MinistepContinueButton", "bubble Cutout Board 0 Bubbles 0",
              "swipe left", "swipe left", "bubble Cutout Board 2 Bubbles 0", "tap NextButton",
              "level 1 AmusementPark completed"});
    EXPECT_EQ(Count(log, "autoplay: swipe left"), 2);
    EXPECT_EQ(Count(log, "autoplay: ducks shot"), 1);
    // Every shot is reported: the count in the report is the taps on ducks.
    auto report = std::find_if(log.begin(), log.end(), [](const std::string& l) {
        return l.find("autoplay: ducks shot") != std::string::npos;
    });
    ASSERT_NE(report, log.end());
    const int taps = Count(log, "autoplay: tap AmusementParkDuck");
    EXPECT_GT(taps, 0);
    EXPECT_NE(report->find("ducks shot " + std::to_string(taps) + " score "), std::string::npos) << *report;
}

}  // namespace
