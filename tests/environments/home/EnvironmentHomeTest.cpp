// The home played through the harness: the fire at 0.5 s, the dog's jumps, the bark and the bubbles at
// their offsets from the second jump, the gate opening and closing as the panel slides in, James armed
// once the panel has gone, his dressing between two transitions (saved as "BoyClothes", none left
// afterwards), both sitting down, the next button following the girl's arrival, and one panel.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/autoplay/Autoplayer.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/runtime/Time.h"
#include "environments/home/EnvironmentHome.h"
#include "environments/home/EnvironmentHomeFireplace.h"
#include "environments/home/HomeGate.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "framework/config/GameConfig.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "stages/dressing/boy/StageBoyDressing.h"
#include "stages/selection/DogWof.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

}  // namespace

TEST(EnvironmentHome, PlaysFromTheFireToTheSofaWithOnePanel) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::Home));
    std::map<std::string, double> at;
    auto mark = [&](const std::string& what) {
        if (!at.contains(what)) at[what] = Now();
    };
    int panels = 0, centres = 0;
    std::vector<engine::Subscription> subs;
    subs.push_back(EnvironmentHomeFireplace::OnFireplaceLit.Subscribe([&] { mark("lit"); }));
    subs.push_back(HomeGate::OnGateOpened.Subscribe([&] { mark("gate opened"); }));
    subs.push_back(EnvironmentHome::OnJamesMovedCenter.Subscribe([&] {
        ++centres;
        mark("centre");
    }));
    subs.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe([&] {
        ++panels;
        mark("panel gone");
    }));
    subs.push_back(LevelManager::OnStageReadyToPass.Subscribe([&] { mark("ready"); }));
    ASSERT_TRUE(p.PlayToEpisode());
    auto* home = p.As<EnvironmentHome>();
    ASSERT_NE(home, nullptr);
    Node* doll = LevelManager::Instance()->ActiveDollBase();
    ASSERT_NE(doll, nullptr);
    EXPECT_TRUE(doll->IsChildOf(home->_girl->GetNode())) << "the doll walks with the girl";

    // The fireplace, armed once the first bubbles have closed.
    auto* fire = home->_fireplace.Get();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return fire->IsArmed(); }, 15));
    EXPECT_FALSE(home->_popupsBeforeDog->IsPlaying());
    EXPECT_FALSE(home->_gateTap->IsArmed());
    double tapped = Now();
    p.TapNode(*fire->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return at.contains("lit"); }, 2));
    EXPECT_NEAR(at["lit"] - tapped, 0.5, 0.05);
    EXPECT_FLOAT_EQ(fire->_fire->GetAlpha(), 1);
    EXPECT_TRUE(fire->_particleSystem->IsPlaying());

    // The jumps, then the bark a third of DelayToCompleteButton and the bubbles a whole one later.
    auto* config = TulvoSDK::GameConfig::Instance();
    const auto& vars = config->Environments.HomeChill;
    const float delay = config->Game.EnvironmentStage.DelayToCompleteButton;
    Node* dog = home->_dogWof->GetNode()->Parent();
    double secondJumpEnds = at["lit"] + vars.DelayDogJumpAfterFire + 2 * vars.DogJumpTween.Duration;
    double bark = -1, bubbles = -1;
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] {
            if (bark < 0 && home->_dogWof->_wofTexts[0]->ActiveSelf()) bark = Now();
            if (bubbles < 0 && home->_popupsAfterDog->IsPlaying()) bubbles = Now();
            return bubbles >= 0;
        },
        10));
    EXPECT_EQ(dog->LocalPosition(), home->_dogJumpPositions[1]->LocalPosition());
    EXPECT_NEAR(bark - secondJumpEnds, delay / 3, 0.05);
    EXPECT_NEAR(bubbles - secondJumpEnds, delay, 0.05);

    // The girl at the gate: back upright and the gate armed; it opens +30 degrees in 0.75 s.
    auto* gate = home->_gateTap.Get();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return gate->IsArmed(); }, 15));
    EXPECT_LT(glm::length(home->_girl->GetNode()->LocalPosition() - home->_girlGatePos->LocalPosition()), 1e-4f);
    p.h.Advance(0.15);
    EXPECT_NEAR(home->_girl->GetNode()->LocalEulerAngles().z, 0, 0.01);
    tapped = Now();
    p.TapNode(*gate->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return at.contains("gate opened"); }, 2));
    EXPECT_NEAR(at["gate opened"] - tapped, 0.75, 0.05);
    EXPECT_NEAR(gate->_gatePivot->LocalEulerAngles().z, 30, 0.1);

    // James comes in; the gate closes as the panel slides in; he is armed once the panel has gone.
    auto* james = home->_promBoy.Get();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return at.contains("centre"); }, 10));
    EXPECT_LT(glm::length(home->_james->GetNode()->LocalPosition() - home->_jamesTargetPos->LocalPosition()), 1e-4f);
    EXPECT_FALSE(james->IsArmed());
    p.h.Advance(0.8);
    EXPECT_NEAR(gate->_gatePivot->LocalEulerAngles().z, 0, 0.1);
    auto* panel = MiniStepManager::Instance();
    Node* continueButton = panel->_ministepContinueButton->GetNode();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return panel->_ministepContinueButton->IsOpen(); }, 3));
    EXPECT_FALSE(james->IsArmed());
    p.TapNode(*continueButton);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return at.contains("panel gone"); }, 6));
    EXPECT_TRUE(james->IsArmed());

    // His dressing, played by the scripted player, between two transitions.
    Autoplayer player(1);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return home->BoyDressing() != nullptr; }, 5));
    EXPECT_FALSE(home->_environmentBase->ActiveSelf());
    EXPECT_EQ(home->BoyDressing()->Parent(), LevelManager::Instance()->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return at.contains("ready"); }, 90));
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<StageBoyDressing>(true), nullptr);
    EXPECT_TRUE(home->_environmentBase->ActiveSelf());
    EXPECT_NE(p.h.PrefString("BoyClothes"), "");
    EXPECT_LT(glm::length(home->_girl->GetNode()->LocalPosition() - home->_girlChairPos->LocalPosition()), 1e-4f);
    EXPECT_LT(glm::length(home->_james->GetNode()->LocalPosition() - home->_jamesSitPos->LocalPosition()), 1e-4f);
    EXPECT_EQ(panels, 1);
    EXPECT_EQ(centres, 1);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return player.Finished(); }, 30));
    EXPECT_TRUE(player.Succeeded());
    EXPECT_FALSE(p.h.LogContains("the debug key"));
}

// A level ended by the debug key while James's dressing is open leaves no stage behind, and a second
// tap on him during the transition opens no second one.
TEST(EnvironmentHome, AnOpenDressingGoesWithTheLevel) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::Home));
    ASSERT_TRUE(p.PlayToEpisode());
    auto* home = p.As<EnvironmentHome>();
    ASSERT_NE(home, nullptr);
    Autoplayer player(1);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return home->_promBoy->IsArmed(); }, 60));
    int made = 0;
    auto counted = StageBoyDressing::OnStageBoyDressing.Subscribe([&] { ++made; });
    engine::Node* james = home->_promBoy->GetNode();
    PromBoyTapInteraction::OnTapToBoy.Raise(james);
    PromBoyTapInteraction::OnTapToBoy.Raise(james);  // during the transition
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return home->BoyDressing() != nullptr; }, 5));
    PromBoyTapInteraction::OnTapToBoy.Raise(james);  // while it is open
    p.h.Advance(2);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(engine::SceneManager::FindObjectsOfType<StageBoyDressing>(true).size(), 1u);
    p.h.Key(engine::KeyCode::T);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return LevelManager::Instance()->EnvironmentStages.empty(); }, 20));
    p.h.Advance(1);
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<StageBoyDressing>(true), nullptr);
}
