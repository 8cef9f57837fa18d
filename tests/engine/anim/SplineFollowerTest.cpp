/*
 * Moves a node along a curve through given points and checks where it stands, how far it has come
 * and how often it reached an end. Each frame adds to a percent, from the speed and the curve's
 * length or from a fixed duration, and the percent is turned into a position. The wrap mode
 * decides what happens at an end, and each arrival raises the event that the fixture counts.
 */
#include <gtest/gtest.h>

#include "engine/anim/SplineFollower.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

// The three points lie evenly on a straight line of 10 units, so a percent times 10 is the x
// expected.
class SplineFollowerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        node = Node::Create("Car");
        follower = node->AddComponent<SplineFollower>();
        follower->SetPoints({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
        ends = follower->OnEndReached.Subscribe([this] { ++endCount; });
    }
    void TearDown() override { Engine::ResetForTests(); }
    Node* node = nullptr;
    SplineFollower* follower = nullptr;
    // Kept as a member so that the subscription lasts as long as the test.
    Subscription ends;
    int endCount = 0;
};

TEST_F(SplineFollowerTest, PassesThroughItsPointsAtEvenSpeed) {
    EXPECT_NEAR(follower->Length(), 10, 1e-3f);
    EXPECT_NEAR(follower->Evaluate(0.5f).x, 5, 1e-3f);
    EXPECT_NEAR(follower->Evaluate(0.25f).x, 2.5f, 1e-2f);
    follower->SetPoints({{0, 0, 0}, {0, 4, 0}, {3, 4, 0}});  // a bend
    EXPECT_NEAR(glm::length(follower->Evaluate(1) - glm::vec3(3, 4, 0)), 0, 1e-4f);
    // The straight way from (0, 0, 0) to (3, 4, 0) is 5 units.
    EXPECT_GT(follower->Length(), 5.0f) << "the curve is longer than the chord";
}

TEST_F(SplineFollowerTest, SpeedOrDurationMovesThePercent) {
    follower->followSpeed = 5;  // 10 units at 5 a second: 2 s
    Engine::Advance(1.0);
    EXPECT_NEAR(follower->Percent(), 0.5f, 0.01f);
    EXPECT_NEAR(node->Position().x, 5, 0.1f);
    // Set halfway along: the percent reached is kept, and one second of four adds 0.25 to the 0.5.
    follower->followDuration = 4;  // overrides the speed
    Engine::Advance(1.0);
    EXPECT_NEAR(follower->Percent(), 0.75f, 0.01f);
    EXPECT_EQ(endCount, 0);
}

TEST_F(SplineFollowerTest, EndsByWrapMode) {
    struct Case {
        SplineWrapMode mode;
        double seconds;  // at 1 s per pass
        int ends;
        float percent;
        SplineDirection direction;
    };
    // Every pass ends in one event. Ping-pong after 2.25 s has gone there and back, so it is
    // forward again at 0.25; after 1.25 s it is on its way back, at 1 - 0.25.
    std::vector<Case> cases = {
        {SplineWrapMode::Clamp, 3.5, 1, 1.0f, SplineDirection::Forward},
        {SplineWrapMode::Loop, 2.5, 2, 0.5f, SplineDirection::Forward},
        {SplineWrapMode::PingPong, 2.25, 2, 0.25f, SplineDirection::Forward},
        {SplineWrapMode::PingPong, 1.25, 1, 0.75f, SplineDirection::Backward},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        follower->wrapMode = c.mode;
        follower->followDuration = 1;
        // Ping-pong changes this field itself, so it is set again before each restart, which takes
        // its starting end from it.
        follower->direction = SplineDirection::Forward;
        follower->Restart();
        // Zeroed after the restart, so only arrivals during the timed run count.
        endCount = 0;
        Engine::Advance(c.seconds);
        EXPECT_EQ(endCount, c.ends);
        EXPECT_NEAR(follower->Percent(), c.percent, 0.02f);
        EXPECT_EQ(follower->direction, c.direction);
    }
}

TEST_F(SplineFollowerTest, BackwardAndTooFewPoints) {
    follower->direction = SplineDirection::Backward;
    follower->followDuration = 1;
    follower->Restart();
    // Going backward, a restart begins at the far end, and the end reached is then 0.
    EXPECT_EQ(follower->Percent(), 1.0f);
    Engine::Advance(1.5);
    EXPECT_EQ(follower->Percent(), 0.0f);
    EXPECT_EQ(endCount, 1);

    node->SetPosition({7, 7, 7});
    // Replaces a valid path, so the old points must not go on moving the node either.
    follower->SetPoints({{1, 1, 1}});
    Engine::Advance(0.5);
    EXPECT_EQ(node->Position(), glm::vec3(7, 7, 7)) << "one point is no path: the node stays";
}

}  // namespace
