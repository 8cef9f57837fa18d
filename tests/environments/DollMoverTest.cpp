// The hop-walk: the callback comes at the end of the walk while the figure still bobs; the bob and the
// tilt end where they started; disabling a walking figure stops it where it is, with no callback.
#include <gtest/gtest.h>

#include "environments/DollMover.h"
#include "tests/environments/EnvironmentTestScene.h"

using engine::Node;

namespace {

TEST_F(EnvironmentTest, AWalkCallsBackAtItsEndWhileTheFigureStillBobs) {
    Config().Game.DollMoveTween = {1.2f, engine::Ease::Linear};
    DollMover* mover = nullptr;
    Node* target = nullptr;
    Build([&](TestEnvironment&, Node* root) {
        mover = EnvironmentKit::AddWalker(root, "Walker", "Doll", 2, {-3, 0, 0});
        target = Node::Create("Walk Target", root);
        target->SetLocalPosition({3, 0, 0});
    });
    Node* look = mover->GetNode()->Child(0);
    double calledAt = -1;
    double start = Now();
    mover->MoveCharacterToTargetPos(target, [&] { calledAt = Now(); });
    h.Advance(0.15 + Frame);
    EXPECT_NEAR(look->LocalPosition().y, 0.35f, 0.02f);
    EXPECT_NEAR(look->LocalEulerAngles().z, 5, 0.5f);
    ASSERT_TRUE(h.AdvanceUntil([&] { return calledAt >= 0; }, 2));
    EXPECT_NEAR(calledAt - start, 1.2, 2 * Frame);
    EXPECT_EQ(mover->GetNode()->LocalPosition(), glm::vec3(3, 0, 0));
    h.Advance(0.4);  // the tenth yo-yo half has ended
    EXPECT_NEAR(look->LocalPosition().y, 0, 1e-4);
    EXPECT_NEAR(look->LocalEulerAngles().z, 0, 1e-3);
}

TEST_F(EnvironmentTest, DisablingAWalkingFigureStopsItWithoutACallback) {
    DollMover* mover = nullptr;
    Node* target = nullptr;
    Build([&](TestEnvironment&, Node* root) {
        mover = EnvironmentKit::AddWalker(root, "Walker", "Doll", 2, {-3, 0, 0});
        target = Node::Create("Walk Target", root);
        target->SetLocalPosition({3, 0, 0});
    });
    bool called = false;
    mover->MoveCharacterToTargetPosWorld(target, [&] { called = true; });
    h.Advance(0.5);
    mover->GetNode()->SetActive(false);
    glm::vec3 stoppedAt = mover->GetNode()->Position();
    EXPECT_GT(stoppedAt.x, -3);
    h.Advance(2);
    EXPECT_FALSE(called);
    EXPECT_EQ(mover->GetNode()->Position(), stoppedAt);
    EXPECT_FALSE(mover->IsWalking());
}

}  // namespace
