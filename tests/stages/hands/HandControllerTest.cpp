// The two hands on the main scene's controller: a fetch that starts while the hands are still going
// home, hold events during the tap hint, and what a reset drops.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"
#include "tests/support/GameHarness.h"

using engine::Node;

namespace {

// Each test starts with the Main scene loaded, the tap hint stopped and both hands at rest, then
// moves time by fractions of one tween's length to catch a hand on its way or arrived. The hold
// event is raised by hand through CallActionCallback, so a test decides when a callback may run.
class Hands : public ::testing::Test {
protected:
    void SetUp() override {
        harness.LoadScene("Main");
        hands = HandController::Instance();
        ASSERT_NE(hands, nullptr);
        hands->DeactivateTutorial();  // the first level's doll selection starts the tap hint
        hands->ResetHands();
        // The reset brings the hands home over time, so a test that began at once would find them
        // still moving.
        harness.Advance(1);
        target = Node::Create("Fetch Target");
        target->SetPosition({1, 2, 0});
        auto* config = TulvoSDK::GameConfig::Instance();
        // The waits below are scaled by this value, so they follow a change of the configured
        // tween; 0.3 s stands in when there is no config.
        move = config ? config->Game.DressingStage.HandMoveTween.Duration : 0.3f;
    }

    GameHarness harness;
    HandController* hands = nullptr;
    Node* target = nullptr;
    float move = 0.3f;
};

// The return must not finish its work on a hand that was fetched again: its end would hide the
// right hand and clear the busy flag under the new fetch.
TEST_F(Hands, AFetchDuringTheReturnKeepsItsHandShownAndArrives) {
    hands->BringRightHand(target, {}, AnimIDs::HoldID(), 1);
    hands->BringLeftHand(target, {});
    harness.Advance(move + 0.1);
    hands->ResetHands();
    // Half the tween leaves both hands between target and home: at 0.3 s, 0.15 s into the return.
    harness.Advance(move * 0.5);
    hands->BringRightHand(target, {}, AnimIDs::HoldID(), 1);  // the right hand turns round
    harness.Advance(move + 0.2);
    EXPECT_TRUE(hands->IsRightHandShown());
    EXPECT_NEAR(glm::distance(hands->_rightHand.HandPivot->Position(), target->Position()), 0, 1e-3);
    EXPECT_TRUE(LevelManager::Instance()->IsHandBusy);
    EXPECT_FALSE(hands->IsLeftHandShown());  // the left one went on home and hid
}

TEST_F(Hands, HoldEventsDuringTheTapHintKeepTheCallbacksForLater) {
    Node* a = Node::Create("A");
    Node* b = Node::Create("B");
    Node* c = Node::Create("C");
    hands->TapTutorial({a, b, c});
    int right = 0, left = 0;
    hands->RightHandCallback = [&] { ++right; };
    hands->LeftHandCallback = [&] { ++left; };
    hands->CallActionCallback();
    EXPECT_EQ(right + left, 0);
    hands->DeactivateTutorial();
    EXPECT_FALSE(hands->IsTapSequenceRunning());
    // Two events follow the hint, yet each callback is counted once, so a callback is used up by
    // its run.
    hands->CallActionCallback();
    hands->CallActionCallback();
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 1);
}

// The second bring starts before the first has arrived and takes over its callback; a leftover
// first one would act for a fetch that was replaced.
TEST_F(Hands, OnlyTheLastArrivalsCallbackRunsAtTheHold) {
    int first = 0, second = 0;
    hands->BringRightHand(
        target, [&] { ++first; }, AnimIDs::HoldID(), 1);
    harness.Advance(move * 0.5);
    hands->BringRightHand(
        target, [&] { ++second; }, AnimIDs::HoldID(), 1);
    harness.Advance(move + 0.05);  // both arrivals, no hold event yet
    hands->CallActionCallback();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(Hands, AResetDropsTheCarryCallbackAndHidesBothHandsAtHome) {
    int carried = 0;
    hands->BringLeftHandLocal(
        target, [&] { ++carried; }, AnimIDs::HoldID(), 1.5f, false);
    // The reset comes before the arrival, so the callback is still pending when it is dropped.
    harness.Advance(move * 0.5);
    hands->ResetHands();
    harness.Advance(move * 2 + 0.1);
    hands->CallActionCallback();
    EXPECT_EQ(carried, 0);
    EXPECT_FALSE(hands->IsLeftHandShown());
    EXPECT_FALSE(hands->IsRightHandShown());
    EXPECT_NEAR(glm::distance(hands->_leftHand.HandPivot->Position(), hands->_leftHand.HandInitialPos->Position()), 0,
                1e-3);
    EXPECT_FALSE(LevelManager::Instance()->IsHandBusy);
}

// The right hand starts at 2, so ending at 1 shows that the bring itself rescales it. World scale
// is compared, which takes in the parents' scale.
TEST_F(Hands, TheRightLocalBringScalesToOneAndTheLeftKeepsItsScale) {
    hands->ScaleUpLeftHand(1);
    hands->_rightHand.HandPivot->SetLocalScale(glm::vec3(2));
    hands->BringRightHandLocal(target, {}, {}, AnimIDs::HoldID(), 1, false);
    hands->BringLeftHandLocal(target, {}, AnimIDs::HoldID(), 1, false);
    harness.Advance(move * 1.5 + 0.1);
    EXPECT_NEAR(hands->_rightHand.HandPivot->LossyScale().x, 1, 1e-3);
    EXPECT_NEAR(hands->_leftHand.HandPivot->LossyScale().x, 1.25f, 1e-3);
}

}  // namespace
