/*
 * Drives tweens by group: by id, by target, or all at once. The tests build tweens, run frames
 * with Engine::Advance, then issue a static TweenManager command and usually compare its return
 * value, the number of tweens reached, with the values and callbacks it left behind. Getters,
 * setters and callbacks capture locals by reference, so a tween may only be advanced while the
 * test body that made it is still running.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"

using namespace engine;

using TweenManagerTest = TweenFixture;

TEST_F(TweenManagerTest, KillAndCompleteById) {
    float a = 0, b = 0, c = 0, d = 0;
    std::vector<std::string> calls;
    FloatTo(a, 1, 1.0f).SetId("pop").OnComplete([&] { calls.push_back("a"); });
    FloatTo(b, 1, 1.0f).SetId("pop").OnComplete([&] { calls.push_back("b"); });
    FloatTo(c, 1, 1.0f).SetId(-90).OnComplete([&] { calls.push_back("c"); });
    FloatTo(d, 1, 1.0f).SetId("-90");  // a string id is not the int id
    Engine::Advance(0.5);

    EXPECT_EQ(TweenManager::CountById("pop"), 2);
    EXPECT_EQ(TweenManager::Complete("pop"), 2);
    EXPECT_EQ(a, 1.0f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(TweenManager::CountById("pop"), 0);

    // Stops c at its half-way value without completing it, so "c" never joins calls. The string id
    // "-90" on d has to survive this, as the next checks show: c stays at 0.5 while d moves on to
    // 0.75.
    EXPECT_EQ(TweenManager::Kill(-90), 1);
    EXPECT_EQ(TweenManager::Kill("nobody"), 0);
    EXPECT_EQ(TweenManager::Kill(TweenId()), 0);  // an unset id matches nothing
    Engine::Advance(0.25);
    EXPECT_NEAR(c, 0.5f, 1e-3f);
    EXPECT_NEAR(d, 0.75f, 1e-3f);
    EXPECT_EQ(calls.size(), 2u);

    // The second argument completes before killing: d jumps from 0.75 to its end value.
    EXPECT_EQ(TweenManager::Kill("-90", true), 1);
    EXPECT_EQ(d, 1.0f);
}

TEST_F(TweenManagerTest, KillAndCompleteByTarget) {
    Node* badge = Node::Create("badge");
    Node* other = Node::Create("other");
    bool completed = false;
    Tween::ScaleTo(badge, 2.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { completed = true; });
    Tween::MoveTo(badge, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    Tween::MoveTo(other, {4, 0, 0}, 1.0f).SetEase(Ease::Linear);
    float x = 0;
    // A float tween has no node of its own, so SetTarget ties it to badge. That makes three for
    // badge: scale, move and this one.
    FloatTo(x, 1, 1.0f).SetTarget(badge);
    Engine::Advance(0.5);

    EXPECT_EQ(TweenManager::CountOf(badge), 3);
    EXPECT_EQ(TweenManager::KillTarget(badge), 3);
    EXPECT_EQ(TweenManager::CountOf(badge), 0);
    EXPECT_FALSE(TweenManager::IsTweening(badge));
    EXPECT_NEAR(badge->LocalScale().x, 1.5f, 1e-3f);  // left where it was
    EXPECT_FALSE(completed);

    // Starts from the 1.5 left by the kill. No frame runs before the next command, so completing
    // must also work on a tween that has not yet played.
    Tween::ScaleTo(badge, 3.0f, 1.0f).OnComplete([&] { completed = true; });
    EXPECT_EQ(TweenManager::KillTarget(badge, true), 1);
    EXPECT_EQ(badge->LocalScale(), glm::vec3(3));
    EXPECT_TRUE(completed);
    EXPECT_EQ(TweenManager::CountOf(other), 1);

    EXPECT_EQ(TweenManager::CompleteTarget(other), 1);
    EXPECT_EQ(other->Position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(TweenManager::KillTarget(nullptr), 0);
}

TEST_F(TweenManagerTest, PausePlayRestartAndRewindByIdAndTarget) {
    Node* n = Node::Create("n");
    float x = 0;
    // The float has an id but no node target and the scale has a target but no id, so the id and
    // target commands reach one tween apiece.
    auto t = FloatTo(x, 1, 1.0f).SetId(7).SetAutoKill(false);
    Tween::ScaleTo(n, 2.0f, 1.0f).SetEase(Ease::Linear).SetAutoKill(false);
    Engine::Advance(0.25);

    EXPECT_EQ(TweenManager::Pause(7), 1);
    EXPECT_EQ(TweenManager::PauseTarget(n), 1);
    Engine::Advance(0.25);
    EXPECT_NEAR(x, 0.25f, 1e-3f);
    EXPECT_NEAR(n->LocalScale().x, 1.25f, 1e-3f);

    EXPECT_EQ(TweenManager::Play(7), 1);
    EXPECT_EQ(TweenManager::PlayTarget(n), 1);
    // The paused quarter second is not made up: 0.25 before the pause plus 0.25 now gives 0.5.
    Engine::Advance(0.25);
    EXPECT_NEAR(x, 0.5f, 1e-3f);

    EXPECT_EQ(TweenManager::Rewind(7), 1);
    EXPECT_EQ(TweenManager::RewindTarget(n), 1);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(n->LocalScale(), glm::vec3(1));
    Engine::Advance(0.25);
    EXPECT_EQ(x, 0.0f);  // rewound tweens wait, paused

    EXPECT_EQ(TweenManager::Restart(7), 1);
    EXPECT_EQ(TweenManager::RestartTarget(n), 1);
    Engine::Advance(0.25);
    EXPECT_NEAR(x, 0.25f, 1e-3f);
    EXPECT_NEAR(n->LocalScale().x, 1.25f, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
}

TEST_F(TweenManagerTest, GroupCommandsReachSequencesNotTheirSteps) {
    Node* n = Node::Create("n");
    float x = 0;
    auto step = Tween::ScaleTo(n, 2.0f, 1.0f).SetId("step");
    Sequence::Create().Append(step).Append(FloatTo(x, 1, 1.0f)).SetId("seq");
    EXPECT_EQ(TweenManager::CountOf(n), 0);  // the step now belongs to the sequence
    EXPECT_EQ(TweenManager::Kill("step"), 0);
    EXPECT_EQ(TweenManager::KillTarget(n), 0);
    Engine::Advance(0.5);
    EXPECT_GT(n->LocalScale().x, 1.0f);

    // At 0.5 s the second step has not begun, yet completing the sequence brings both steps to
    // their ends and leaves the handle of the inner step dead.
    EXPECT_EQ(TweenManager::Kill("seq", true), 1);
    EXPECT_EQ(n->LocalScale(), glm::vec3(2));
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(step.IsActive());
}

TEST_F(TweenManagerTest, KillAllFromInsideACallbackAndResetClearsEverything) {
    float x = 0, y = 0;
    int killed = 0;
    FloatTo(x, 1, 1.0f).OnKill([&] { ++killed; });
    FloatTo(y, 1, 0.5f)
        .OnUpdate([&] {
            // True on the first update past 0.25 s. The call kills the tween whose callback is
            // running as well as the one on x, while the manager is in its update pass, and both
            // OnKill callbacks must fire once.
            if (y > 0.25f) TweenManager::KillAll();
        })
        .OnKill([&] { ++killed; });
    Engine::Advance(1.0);
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);

    auto kept = FloatTo(x, 5, 1.0f).OnKill([&] { ++killed; });
    Engine::ResetForTests();  // forgets without callbacks
    EXPECT_FALSE(kept.IsActive());
    EXPECT_EQ(killed, 2);
    auto fresh = FloatTo(y, 1, 1.0f);  // the freed slot is reused; the old handle must stay dead
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(fresh == kept);
}
