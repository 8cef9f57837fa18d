// The scripted player at the foam party and the kiss meter, each level started from its diary memory
// with the debug key off: the foam machine, the knob's drag and the next button; the presses that fill
// the meter and the kiss, then the phone's notification (tapped once it has popped up), the phone and
// the next button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/GameHarness.h"
#include "tests/support/LevelStart.h"

namespace {

TEST(AutoplayFoamKiss, TheFoamPartyEndsThroughTheDraggedKnob) {
    GameHarness harness;
    EXPECT_TRUE(PlayFromMemory(harness, eEnvironments::FoamParty));
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 FoamParty completed"));
    EXPECT_FALSE(harness.LogContains("stand-in environment FoamParty"));
    ExpectAutoplayInOrder(harness.LogLines(),
                          {"bubble Before Boy Bubbles 0", "bubble After Boy Bubbles 0", "tap Foam Machine",
                           "bubble After Foam Bubbles 0", "drag DJ Button Top", "knob dragged", "tap NextButton"});
}

TEST(AutoplayFoamKiss, TheKissMeterIsFilledKissedAndEndedThroughThePhone) {
    GameHarness harness;
    EXPECT_TRUE(PlayFromMemory(harness, eEnvironments::KissRobert));
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 KissRobert completed"));
    EXPECT_FALSE(harness.LogContains("stand-in environment KissRobert"));
    std::vector<std::string> log = harness.LogLines();
    ExpectAutoplayInOrder(log, {"bubble Before Stars Bubbles 0", "bubble After Stars Bubbles 0", "press the kiss meter",
                                "kiss after", "tap Phone Notification", "tap Phone", "tap NextButton"});
    EXPECT_EQ(harness.LogCount("autoplay: tap Phone Notification"), 1);
}

}  // namespace
