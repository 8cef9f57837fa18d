// The hand-held tool base, on the makeup tray's sponge and wipe: the guards of the tap, the reset that
// needs a lifted tool, the reset zone's delay and a page turn during a fetch.
#include <gtest/gtest.h>

#include "content/moves/SalonMoves.h"
#include "engine/core/Node.h"
#include "stages/hands/HandController.h"
#include "stages/makeup/tools/CleaningWipe.h"
#include "tests/stages/MakeupTestRig.h"

namespace {

using engine::Node;

class HandDraggableObjectTest : public MakeupTestRig::MakeupFixture {
protected:
    void SetUp() override {
        MakeupFixture::SetUp();
        StartMakeup(eEnvironments::Cinema);
        ASSERT_TRUE(Until([&] { return Find("Sponge") != nullptr && !Level()->IsInputLocked; }));
        sponge = Find("Sponge")->GetComponent<FoundationController>();
    }
    FoundationController* sponge = nullptr;
};

TEST_F(HandDraggableObjectTest, ATapWhileInputIsLockedOrAHandIsBusyDoesNothing) {
    struct Case {
        bool locked, busy;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        Level()->IsInputLocked = c.locked;
        Level()->IsHandBusy = c.busy;
        harness.Press(At(sponge->GetNode()));
        harness.Advance(1);
        harness.Release(At(sponge->GetNode()));
        EXPECT_FALSE(sponge->IsPulling || sponge->IsDragged) << c.locked << c.busy;
        EXPECT_TRUE(sponge->SelfCollider->Enabled());
    }
}

TEST_F(HandDraggableObjectTest, AResetOfAToolNeverLiftedDoesNothing) {
    Level()->LockInput();
    glm::vec3 rest = sponge->GetNode()->LocalPosition();
    sponge->ResetObject(true, true);
    harness.Advance(1);
    EXPECT_TRUE(Level()->IsInputLocked);  // a reset would have let the input go
    EXPECT_EQ(sponge->GetNode()->LocalPosition(), rest);
}

TEST_F(HandDraggableObjectTest, TheResetZoneAnswersOnlyAfterItsDelay) {
    // Held 250 px below the holder, the lifted sponge stays over its own reset zone.
    Node* holder = sponge->GetNode()->Parent();
    auto holdBelow = [&](double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) harness.MoveTo(moves::UnderTool(*holder));
    };
    harness.Press(At(sponge->GetNode()));
    ASSERT_TRUE(Until([&] { return sponge->IsDragged; }));
    float delay = TulvoSDK::GameConfig::Instance()->Game.ObjectDraggings.DelayToOpenReset;
    holdBelow(delay * 0.8);
    EXPECT_TRUE(sponge->IsDragged);
    EXPECT_FALSE(sponge->ResetPosCollider->Enabled());
    holdBelow(delay * 0.4);
    EXPECT_FALSE(sponge->IsDragged);
    harness.Release(At(holder));
    ASSERT_TRUE(Until([&] { return !Level()->IsHandBusy; }));
    EXPECT_FALSE(Level()->IsInputLocked);
    EXPECT_FALSE(Stage()->IsFrecklesCleaned());  // put back unused, the sponge is still the tool to take
    EXPECT_TRUE(sponge->Enabled());
    EXPECT_TRUE(sponge->SelfCollider->Enabled());
}

TEST_F(HandDraggableObjectTest, TheResnapCheckMeasuresInTheDragPlane) {
    struct Case {
        glm::vec3 fromTool;  // where the check's centre lies, from the lifted tool
        bool resets;
    };
    // Within 1.5 in x and y resets whatever the depth; 5 away in y does not, whatever the depth.
    for (Case c : {Case{{0.5f, 0.5f, 10}, true}, Case{{0, 5, 0}, false}}) {
        harness.Press(At(sponge->GetNode()));
        ASSERT_TRUE(Until([&] { return sponge->IsDragged; }));
        sponge->_initialWorldPos = sponge->GetNode()->Position() + c.fromTool;
        sponge->IsResnapCheck = true;
        harness.Frames(2);
        EXPECT_EQ(!sponge->IsDragged, c.resets) << c.fromTool.y;
        EXPECT_EQ(!sponge->IsResnapCheck, c.resets);
        sponge->IsResnapCheck = false;
        harness.Release(At(sponge->GetNode()));
        sponge->ResetObject(true, true);
        ASSERT_TRUE(Until([&] { return !Level()->IsHandBusy && !Level()->IsInputLocked; }));
        harness.Advance(1);
        sponge->SelfCollider->SetEnabled(true);
    }
}

TEST_F(HandDraggableObjectTest, APageTurnCancelsAFetchButNotALiftedTool) {
    harness.Press(At(sponge->GetNode()));
    harness.Frames(2);
    ASSERT_TRUE(sponge->IsPulling);
    StageMakeup::OnPageRotateStarted.Raise();
    EXPECT_FALSE(sponge->IsPulling);
    EXPECT_FALSE(Level()->IsInputLocked);
    EXPECT_TRUE(sponge->SelfCollider->Enabled());
    harness.Advance(1);
    EXPECT_FALSE(sponge->IsDragged);  // the hold never came
    EXPECT_FALSE(Level()->IsHandBusy);
    harness.Release(At(sponge->GetNode()));

    harness.Press(At(sponge->GetNode()));
    ASSERT_TRUE(Until([&] { return sponge->IsDragged; }));
    StageMakeup::OnPageRotateStarted.Raise();
    EXPECT_TRUE(sponge->IsDragged);
    EXPECT_TRUE(Level()->IsHandBusy);
}

TEST_F(HandDraggableObjectTest, AStrayReleaseDuringAFetchLeavesTheHandHolding) {
    harness.Press(At(sponge->GetNode()));
    harness.Frames(2);
    HandController::Instance()->ReleaseRightHand();  // a page pair closing while the hand is on its way
    ASSERT_TRUE(Until([&] { return sponge->IsDragged; }));
    harness.Advance(1);
    EXPECT_TRUE(Level()->IsHandBusy);
    EXPECT_TRUE(sponge->IsDragged);
}

TEST_F(HandDraggableObjectTest, TheWipeCannotBeTakenBeforeTheFrecklesAreGone) {
    auto* wipe = Find("Wipe")->GetComponent<CleaningWipe>();
    harness.Press(At(wipe->GetNode()));
    harness.Advance(1);
    EXPECT_FALSE(wipe->IsPulling || wipe->IsDragged);
    EXPECT_FALSE(Level()->IsHandBusy);
}

}  // namespace
