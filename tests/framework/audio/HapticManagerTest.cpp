/*
 * Plays interactions through the haptic manager of a freshly built manager scene and compares two
 * records: what the manager lists as played and what reached the engine's request recorder. One
 * cool-down is shared by all interactions, so the order of calls and the time advanced between
 * them decide which pulses pass. The last test goes through the toggle button instead, which
 * writes the saved switch that the manager obeys.
 */
#include "engine/core/runtime/Time.h"
#include "framework/audio/HapticManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/HapticButton.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class HapticManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        m = BuildManagers();
        haptics = m.hapticManager;
    }
    FrameworkManagers m;
    HapticManager* haptics = nullptr;
};

TEST_F(HapticManagerTest, OnePulsePassesPerCoolDown) {
    haptics->PlayHaptic(eHaptics::ClothTap);
    haptics->PlayHaptic(eHaptics::StageComplete);  // a different interaction inside the cool-down: dropped
    EXPECT_EQ(haptics->Played(), (std::vector<HapticTypes>{HapticTypes::LightImpact}));
    EXPECT_EQ(Haptics::Requests().size(), 1u);
    // 0.12 s is just past the cool-down, so the same interaction that was dropped above now
    // passes.
    Engine::Advance(0.12);  // Haptics.DelayBetweenHaptics 0.1 s
    haptics->PlayHaptic(eHaptics::StageComplete);
    EXPECT_EQ(haptics->Played().back(), HapticTypes::Success);
    EXPECT_EQ(Haptics::Requests().back().kind, HapticKind::Pattern);
}

TEST_F(HapticManagerTest, TheCoolDownRunsInScaledTimeAndAlsoWhileHapticsAreOff) {
    PlayerPrefManager::SetIsHapticEnabled(false);
    haptics->PlayHaptic(eHaptics::ButtonTap);
    EXPECT_TRUE(Haptics::Requests().empty());
    // Nothing was requested, yet the manager is not ready: the cool-down starts even when the
    // switch holds the pulse back.
    EXPECT_FALSE(haptics->IsHapticReady());

    PlayerPrefManager::SetIsHapticEnabled(true);
    Time::timeScale = 0;
    // Half a second is five times the cool-down, but at time scale 0 none of it counts.
    Engine::Advance(0.5);
    EXPECT_FALSE(haptics->IsHapticReady());  // paused game time does not cool down
    Time::timeScale = 1;
    Engine::Advance(0.12);
    EXPECT_TRUE(haptics->IsHapticReady());
}

TEST_F(HapticManagerTest, AnUnmappedInteractionNeitherPlaysNorCoolsDown) {
    GameConfig::Instance()->Haptics.HapticsData.erase(eHaptics::PageTurn);
    haptics->PlayHaptic(eHaptics::PageTurn);
    EXPECT_TRUE(haptics->IsHapticReady());
    EXPECT_TRUE(Haptics::Requests().empty());
}

TEST_F(HapticManagerTest, TheToggleSavesTheSwitchAndPulsesOnlyWhenSwitchedOn) {
    HapticButton* toggle = nullptr;
    {
        // The scope stays open until the button and both images are assigned, so the toggle does
        // not wake with empty fields.
        BuildScope scope;
        Node* node = Node::Create("HapticToggle");
        toggle = node->AddComponent<HapticButton>();
        toggle->_hapticBtn = node->AddComponent<ExtendedButton>();
        toggle->_vibrateImages = {Node::Create("Off", node)->AddComponent<Image>(),
                                  Node::Create("On", node)->AddComponent<Image>()};
    }
    EXPECT_TRUE(toggle->_vibrateImages[1]->GetNode()->ActiveSelf());  // on by default
    toggle->_hapticBtn->Press();
    EXPECT_EQ(Prefs::GetInt("IsHapticEnabled", -1), 0);
    EXPECT_TRUE(toggle->_vibrateImages[0]->GetNode()->ActiveSelf());
    EXPECT_FALSE(toggle->_vibrateImages[1]->GetNode()->ActiveSelf());
    EXPECT_TRUE(haptics->Played().empty());
    // No time passes between the two presses. Had switching off asked for a haptic, its cool-down
    // would swallow this pulse.
    toggle->_hapticBtn->Press();
    EXPECT_EQ(Prefs::GetInt("IsHapticEnabled", -1), 1);
    EXPECT_EQ(haptics->Played(), (std::vector<HapticTypes>{HapticTypes::Selection}));
}

}  // namespace
