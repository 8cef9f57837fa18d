// The scripted player at the surfboard rental and, after a restart, at surfing, each level started from
// its diary memory with the debug key off: the boy's dressing, a board chosen and the next button; the
// saved outfit and board on the ride, the joystick held until the ride is done, and the next button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/autoplay/Autoplayer.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/surf/BeachClothSetter.h"
#include "levelflow/level/LevelManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LevelStart.h"

namespace {

TEST(AutoplaySurf, TheRentalsChoiceAndOutfitGoSurfingAfterARestart) {
    GameHarness harness;
    ASSERT_TRUE(PlayFromMemory(harness, eEnvironments::RentSurfboard));
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 RentSurfboard completed"));
    ExpectAutoplayInOrder(harness.LogLines(),
                          {"bubble Arrive Bubbles 0", "tap MinistepContinueButton", "tap Rental Boy",
                           "bubble Boy Dressed Bubbles 0", "board 2 chosen", "tap NextButton"});
    EXPECT_EQ(harness.PrefInt("SelectedSurfboard", -1), 2);
    EXPECT_NE(harness.PrefString("BoyClothes"), "");
    const std::string outfit = harness.PrefString("DollBeachClothes");
    ASSERT_NE(outfit.find("Wardrobe24_"), std::string::npos) << outfit;

    harness.Restart();
    engine::Prefs::SetInt("UnlockedEnvironments", static_cast<int>(eEnvironments::Surfing));
    harness.LoadScene("Main");
    LevelManager::Instance()->DebugKeys = false;
    Autoplayer player(1);
    ASSERT_TRUE(harness.AdvanceUntil(
        [&] { return engine::SceneManager::FindObjectOfType<BeachClothSetter>(true) != nullptr; }, 60));
    auto* setter = engine::SceneManager::FindObjectOfType<BeachClothSetter>(true);
    int shown = 0;
    for (const auto& cloth : setter->_clothes)
        if (cloth->ActiveSelf()) {
            ++shown;
            EXPECT_NE(outfit.find('"' + cloth->Name() + '"'), std::string::npos) << cloth->Name();
        }
    EXPECT_GT(shown, 0);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return player.Finished(); }, 240));
    EXPECT_TRUE(player.Succeeded());
    EXPECT_TRUE(harness.LogContains("autoplay: level 1 Surfing completed"));
    ExpectAutoplayInOrder(harness.LogLines(),
                          {"bubble Ride Bubbles 0", "drag Joystick", "ride done", "tap NextButton"});
    EXPECT_FALSE(harness.LogContains("the debug key"));
}

}  // namespace
