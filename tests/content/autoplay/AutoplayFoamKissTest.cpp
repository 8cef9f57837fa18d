// The scripted player at the foam party and the kiss meter, each level started from its diary memory
// with the debug key off: the foam machine, the knob's drag and the next button; the presses that fill
// the meter and the kiss, then the phone's notification (tapped once it has popped up), the phone and
// the next button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "content/autoplay/Autoplayer.h"
#include "engine/platform/Prefs.h"
#include "levelflow/level/LevelManager.h"
#include "tests/support/GameHarness.h"

namespace {

bool PlayLevel(GameHarness& harness, eEnvironments environment) {
    engine::Prefs::SetInt("HighScoreLevel", 5);
    engine::Prefs::SetInt("UnlockedEnvironments", static_cast<int>(environment));
    harness.LoadScene("Main");
    LevelManager::Instance()->DebugKeys = false;  // no stage may need the key
    Autoplayer player(1);
    return harness.AdvanceUntil([&] { return player.Finished(); }, 240) && player.Succeeded();
}

void ExpectInOrder(const std::vector<std::string>& log, const std::vector<std::string>& lines) {
    auto at = log.begin();
    for (const std::string& line : lines) {
        at = std::find_if(at, log.end(),
                          [&](const std::string& l) { return l.find("autoplay: " + line) != std::string::npos; });
        EXPECT_NE(at, log.end()) << "missing, or out of order: " << line;
        if (at == log.end()) return;
    }
}

TEST(AutoplayFoamKiss, TheFoamPartyEndsThroughTheDraggedKnob) {
    GameHarness harness;
    EXPECT_TRUE(PlayLevel(harness, eEnvironments::FoamParty));
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 FoamParty completed"));
    EXPECT_FALSE(harness.LogContains("stand-in environment FoamParty"));
    ExpectInOrder(harness.LogLines(),
                  {"bubble Before Boy Bubbles 0", "bubble After Boy Bubbles 0", "tap Foam Machine",
                   "bubble After Foam Bubbles 0", "drag DJ Button Top", "knob dragged", "tap NextButton"});
}

TEST(AutoplayFoamKiss, TheKissMeterIsFilledKissedAndEndedThroughThePhone) {
    GameHarness harness;
    EXPECT_TRUE(PlayLevel(harness, eEnvironments::KissRobert));
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 KissRobert completed"));
    EXPECT_FALSE(harness.LogContains("stand-in environment KissRobert"));
    std::vector<std::string> log = harness.LogLines();
    ExpectInOrder(log, {"bubble Before Stars Bubbles 0", "bubble After Stars Bubbles 0", "press the kiss meter",
                        "kiss after", "tap Phone Notification", "tap Phone", "tap NextButton"});
    EXPECT_EQ(harness.LogCount("autoplay: tap Phone Notification"), 1);
}

}  // namespace
