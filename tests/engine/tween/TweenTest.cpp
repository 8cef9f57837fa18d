/*
 * Follows single tweens through their whole life: start value, delay, loops, manual control,
 * callbacks, clocks, the node, colour and effect shortcuts, and bad input. A typical test creates
 * a tween, moves the frame clock by known amounts with Engine::Advance or Engine::Step, and
 * compares the value with one worked out from the elapsed share of the duration. Most set
 * Ease::Linear so that this share is also the share of the change. Values in mid-flight are
 * compared with a tolerance, since they are sums of frame times, while finished tweens are mostly
 * expected to land exactly on their end.
 */
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <string>
#include <vector>

#include "TweenFixture.h"

using TweenTest = TweenFixture;

using namespace engine;

TEST_F(TweenTest, NodeTweensReachTheirValuesOnTheGameClock) {
    Node* n = Node::Create("n");
    Node* parent = Node::Create("parent");
    Node* child = Node::Create("child", parent);
    parent->SetPosition({10, 0, 0});
    Tween::ScaleTo(n, 2.0f, 0.5f).SetEase(Ease::Linear);
    Tween::LocalMoveTo(child, {0, 4, 0}, 0.5f).SetEase(Ease::Linear);
    Tween::MoveTo(n, {6, 0, 0}, 1.0f).SetEase(Ease::Linear);

    // The halves and quarters follow from the durations: 0.25 of 0.5 s takes the scale from 1 to
    // 1.5 and the child to y = 2, and 0.25 of 1 s takes n to 6 x 0.25 = 1.5.
    Engine::Advance(0.25);
    EXPECT_NEAR(n->LocalScale().x, 1.5f, 1e-4f);
    EXPECT_NEAR(child->LocalPosition().y, 2.0f, 1e-4f);
    EXPECT_NEAR(n->Position().x, 1.5f, 1e-4f);

    Engine::Advance(1.0);
    EXPECT_EQ(n->LocalScale(), glm::vec3(2));
    EXPECT_EQ(child->Position(), glm::vec3(10, 4, 0));  // local move, in the parent's space
    EXPECT_EQ(n->Position(), glm::vec3(6, 0, 0));
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, StartValueIsReadWhenTheTweenFirstPlaysAfterItsDelay) {
    float x = 0;
    std::vector<std::string> calls;
    auto t = FloatTo(x, 10, 1.0f).SetDelay(0.5f).OnStart([&] { calls.push_back("start " + std::to_string(x)); });
    x = 4;  // changed during the delay: the tween must start from here
    Engine::Advance(0.25);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(x, 4);
    // One second in all: 0.5 s of delay and 0.5 s of play, so x is half way from 4 to 10, at 7.
    // OnStart sees x before the first write, hence the 4 in its text.
    Engine::Advance(0.75);
    EXPECT_EQ(calls, std::vector<std::string>{"start 4.000000"});
    EXPECT_NEAR(x, 4 + 6 * 0.5f, 1e-3f);
    EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-3f);
}

TEST_F(TweenTest, RelativeAndFromTweens) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    Node* c = Node::Create("c");
    a->SetPosition({1, 1, 1});
    // Relative: the end is the start plus the offset, 1 + 2 = 3 on x, with y and z kept at 1.
    Tween::MoveBy(a, {2, 0, 0}, 0.5f);
    Tween::ScaleTo(b, 1.0f, 0.5f).From(0.0f);  // set at once, before any frame runs
    EXPECT_EQ(b->LocalScale(), glm::vec3(0));
    c->SetLocalScale(glm::vec3(3));
    Tween::ScaleTo(c, 0.5f, 0.5f).From();  // starts at 0.5, ends where c was
    EXPECT_EQ(c->LocalScale(), glm::vec3(0.5f));

    Engine::Advance(0.5);
    EXPECT_EQ(a->Position(), glm::vec3(3, 1, 1));
    EXPECT_EQ(b->LocalScale(), glm::vec3(1));
    EXPECT_EQ(c->LocalScale(), glm::vec3(3));
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyStartedAfterAnEvenCount) {
    float x = 0;
    int steps = 0;
    bool completed = false;
    FloatTo(x, 1, 0.5f).SetLoops(4, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        completed = true;
    });
    Engine::Advance(0.25);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    Engine::Advance(0.5);  // 0.75: half way back
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(steps, 1);
    Engine::Advance(0.25);  // 1.0: back at the start, two loops done
    EXPECT_NEAR(x, 0.0f, 1e-3f);
    EXPECT_EQ(steps, 2);
    // Brings the total to 2 s, which is four loops of 0.5 s. The fourth loop runs backwards, so x
    // finishes at 0 and not at the end value.
    Engine::Advance(1.0);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, IncrementalAndRestartLoops) {
    float inc = 0, restart = 0;
    FloatTo(inc, 2, 0.5f).SetLoops(3, LoopType::Incremental);
    FloatTo(restart, 2, 0.5f).SetLoops(3, LoopType::Restart);
    // Incremental adds the change of the finished loop to the next one, 2 + half of 2 = 3, while
    // Restart begins again from 0 and is at 1.
    Engine::Advance(0.75);  // second loop, half way
    EXPECT_NEAR(inc, 3.0f, 1e-3f);
    EXPECT_NEAR(restart, 1.0f, 1e-3f);
    Engine::Advance(1.0);
    EXPECT_EQ(inc, 6.0f);  // three times the change
    EXPECT_EQ(restart, 2.0f);
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilledAndCompleteStopsAtTheLoopEnd) {
    float x = 0;
    auto t = FloatTo(x, 1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // 10.25 s over loops of 0.5 s is 20 finished loops and half of another. Loop number 20,
    // counted from 0, is even and so runs forwards.
    Engine::Advance(10.25);
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(t.CompletedLoops(), 20);
    EXPECT_EQ(t.Duration(), std::numeric_limits<float>::infinity());
    EXPECT_NEAR(t.ElapsedPercentage(), 0.5f, 1e-3f);  // within the loop
    t.Complete();                                     // the current loop (an even one) ends at 1
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CompleteAppliesTheEndThenFiresCallbacksInOrder) {
    Node* n = Node::Create("n");
    std::vector<std::string> calls;
    auto t = Tween::ScaleTo(n, 3.0f, 2.0f)
                 .SetLoops(2, LoopType::Yoyo)
                 .OnStepComplete([&] { calls.push_back("step"); })
                 .OnComplete([&, n] { calls.push_back("complete scale " + std::to_string(n->LocalScale().x)); })
                 .OnKill([&] { calls.push_back("kill"); });
    Engine::Advance(0.5);
    // Only a quarter of the first loop has played, yet both loops must report their step.
    // OnComplete reads the scale from the node, which proves that the end value is written before
    // the callback runs, and OnKill comes last because the tween is killed automatically on
    // completion.
    t.Complete();
    EXPECT_EQ(n->LocalScale(), glm::vec3(1));  // the end of a yoyo pair is the start value
    EXPECT_EQ(calls, (std::vector<std::string>{"step", "step", "complete scale 1.000000", "kill"}));
    EXPECT_FALSE(t.IsActive());
    t.Complete();  // a dead handle does nothing
    t.Kill();
    EXPECT_EQ(calls.size(), 4u);
}

TEST_F(TweenTest, KillWithoutCompletingLeavesTheValueAndSkipsOnComplete) {
    float x = 0;
    bool completed = false, killed = false;
    auto t = FloatTo(x, 1, 1.0f).OnComplete([&] { completed = true; }).OnKill([&] { killed = true; });
    Engine::Advance(0.5);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    // Running on past the planned end shows that the killed tween no longer writes x.
    Engine::Advance(1.0);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(killed);
}

TEST_F(TweenTest, PauseRewindRestartAndGoto) {
    float x = 0;
    // Without this the tween would be killed on reaching its end, and the later Restart would act
    // on a dead handle.
    auto t = FloatTo(x, 1, 1.0f).SetAutoKill(false);
    Engine::Advance(0.25);
    t.Pause();
    Engine::Advance(0.5);
    EXPECT_NEAR(x, 0.25f, 1e-3f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Engine::Advance(0.25);
    EXPECT_NEAR(x, 0.5f, 1e-3f);

    t.Rewind();
    EXPECT_EQ(x, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    t.Goto(0.75f, true);  // jumps without playing the time between
    EXPECT_NEAR(x, 0.75f, 1e-5f);
    EXPECT_TRUE(t.IsPlaying());
    // 0.75 + 0.5 passes the end, so x stops at 1 and does not run beyond it.
    Engine::Advance(0.5);
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // kept for a restart

    t.Restart();
    EXPECT_EQ(x, 0.0f);
    Engine::Advance(0.5);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
}

TEST_F(TweenTest, GotoBeforeTheFirstFrameSkipsTheDelay) {
    float x = 0;
    auto t = FloatTo(x, 1, 1.0f).SetDelay(5).SetLoops(-1);
    t.Goto(0.4f, true);
    EXPECT_NEAR(x, 0.4f, 1e-5f);
    // Playing goes on from the jump, 0.4 + 0.25. Were the five seconds of delay still pending, x
    // would stay at 0.4.
    Engine::Advance(0.25);
    EXPECT_NEAR(x, 0.65f, 1e-3f);
}

TEST_F(TweenTest, UpdateKindsAndUnscaledTime) {
    float normal = 0, late = 0, fixed = 0, unscaled = 0;
    FloatTo(normal, 1, 1.0f);
    FloatTo(late, 1, 1.0f).SetUpdate(UpdateType::Late);
    FloatTo(fixed, 1, 1.0f).SetUpdate(UpdateType::Fixed);
    // The bool overload selects unscaled time, unlike the overload taking an UpdateType.
    FloatTo(unscaled, 1, 1.0f).SetUpdate(true);
    float moved = 0;  // changed its mind: must be advanced once per frame, not twice
    FloatTo(moved, 1, 1.0f).SetUpdate(UpdateType::Fixed).SetUpdate(UpdateType::Normal);
    Time::timeScale = 0.5f;
    // Half a second of frames is 0.25 s of game time at this scale. Twelve steps of 0.02 s fit in
    // it, which gives the 0.24 for the fixed tween, while the unscaled one gets the full 0.5. Had
    // moved stayed registered for both kinds of update, it would be near 0.5.
    Engine::Advance(0.5);
    EXPECT_NEAR(normal, 0.25f, 1e-3f);
    EXPECT_NEAR(late, 0.25f, 1e-3f);
    EXPECT_NEAR(fixed, 0.24f, 0.011f);  // whole physics steps of 0.02 s
    EXPECT_NEAR(unscaled, 0.5f, 1e-3f);
    EXPECT_NEAR(moved, 0.25f, 1e-3f);

    Time::timeScale = 0;
    Engine::Advance(0.25);
    EXPECT_NEAR(normal, 0.25f, 1e-3f);
    EXPECT_NEAR(fixed, 0.24f, 0.011f);  // no physics steps while time stands still
    EXPECT_NEAR(unscaled, 0.75f, 1e-3f);
}

TEST_F(TweenTest, LateTweensRunAfterTheBehavioursUpdate) {
    // A behaviour that moves the node each Update; a late tween sees the frame's final value.
    struct Mover : Behaviour {
        void Update() override { GetNode()->SetLocalPosition({GetNode()->LocalPosition().x + 1, 0, 0}); }
    };
    Node* n = Node::Create("n");
    n->AddComponent<Mover>();
    float seen = -1;
    // The tweened number is thrown away: the setter is only a probe that records where the node is
    // when the late pass runs. Ten seconds keep the tween alive for both frames.
    Tween::To<float>([] { return 0.0f; }, [&seen, n](float) { seen = n->LocalPosition().x; }, 1.0f, 10.0f)
        .SetUpdate(UpdateType::Late);
    Engine::Step();  // Start runs before the first Update of the frame
    Engine::Step();
    // A tween that ran before Update would have recorded the position of the frame before, one
    // unit behind.
    EXPECT_EQ(seen, n->LocalPosition().x);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrSpinAsAsked) {
    Node* fast = Node::Create("fast");
    Node* spin = Node::Create("spin");
    Node* by = Node::Create("by");
    fast->SetLocalEulerAngles({0, 0, 350});
    // From 350 to 10 degrees the short way is 20 degrees forwards, with its middle at 0. The long
    // way round would be at 180 by then.
    Tween::LocalRotateTo(fast, {0, 0, 10}, 1.0f).SetEase(Ease::Linear);
    // A quaternion cannot tell 720 degrees from 0, so the turns have to be kept as angles. At 0.5
    // s it has turned 360, at 0.75 s 540, which reads as 180.
    Tween::LocalRotateTo(spin, {0, 0, 720}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tween::LocalRotateBy(by, {0, 0, 90}, 1.0f).SetEase(Ease::Linear).SetLoops(2, LoopType::Incremental);

    Engine::Advance(0.5);
    // glm::angle gives the size of the turn about whatever axis the quaternion has, in radians. It
    // can stand for the z angle here because these rotations are about z alone.
    auto angleZ = [](Node* n) { return glm::degrees(glm::angle(n->LocalRotation())); };
    EXPECT_NEAR(angleZ(fast), 0.0f, 0.05f);  // through 0, not back through 180
    EXPECT_NEAR(angleZ(spin), 0.0f, 0.05f);  // 360: one full turn so far
    EXPECT_NEAR(angleZ(by), 45.0f, 0.05f);
    Engine::Advance(0.25);
    EXPECT_NEAR(angleZ(spin), 180.0f, 0.05f);
    // Two seconds in all, the length of both loops of the incremental turn; the other two ended
    // after one.
    Engine::Advance(1.25);
    EXPECT_NEAR(angleZ(by), 180.0f, 0.05f);  // two increments of 90
    EXPECT_NEAR(glm::degrees(glm::eulerAngles(fast->LocalRotation()).z), 10.0f, 0.01f);
}

TEST_F(TweenTest, FadeColourAndGradientOnAColourTarget) {
    Node* n = Node::Create("n");
    Swatch* s = n->AddComponent<Swatch>();
    Tween::FadeTo(s, 0.0f, 0.5f).SetEase(Ease::Linear);
    Engine::Advance(0.25);
    EXPECT_NEAR(s->color.a, 0.5f, 1e-3f);
    Engine::Advance(0.25);
    EXPECT_EQ(s->color, Color(1, 1, 1, 0));

    // Starts from the faded colour (1, 1, 1, 0), so half way red has dropped to 0.5 and alpha has
    // risen to 0.5.
    Tween::ColorTo(s, Color(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
    Engine::Advance(0.25);
    EXPECT_NEAR(s->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(s->color.a, 0.5f, 1e-3f);
    Engine::Advance(0.25);

    // Colour and alpha have separate keys: colour goes red, green, blue at 0, 0.5 and 1, and alpha
    // falls from 1 to 0 over the whole length. The middle is therefore pure green at alpha 0.5.
    Gradient g({{Color(1, 0, 0, 1), 0}, {Color(0, 1, 0, 1), 0.5f}, {Color(0, 0, 1, 1), 1}}, {{1, 0}, {0, 1}});
    Tween::GradientTo(s, g, 1.0f).SetEase(Ease::Linear);
    Engine::Advance(0.5);
    EXPECT_NEAR(s->color.g, 1.0f, 1e-3f);
    EXPECT_NEAR(s->color.a, 0.5f, 1e-3f);
    Engine::Advance(0.5);
    EXPECT_EQ(s->color, Color(0, 0, 1, 0));
    EXPECT_EQ(TweenManager::CountOf(s), 0);
}

TEST_F(TweenTest, DestroyedTargetStopsItsTweenAndIsNeverWrittenAgain) {
    Node* n = Node::Create("n");
    Swatch* s = n->AddComponent<Swatch>();
    // The counter is static, so it carries over between tests and must be zeroed. For the same
    // reason it can still be read once the component is gone, when reading through s would touch
    // freed memory.
    Swatch::writes = 0;
    bool killed = false, completed = false;
    auto fade = Tween::FadeTo(s, 0.0f, 1.0f).OnKill([&] { killed = true; }).OnComplete([&] { completed = true; });
    auto move = Tween::MoveTo(n, {5, 0, 0}, 1.0f);
    EXPECT_EQ(TweenManager::CountOf(s), 1);
    EXPECT_EQ(TweenManager::CountOf(n), 1);
    Engine::Advance(0.25);
    int writesBefore = Swatch::writes;
    EXPECT_GT(writesBefore, 0);

    Engine::Destroy(n);  // node and component go at the end of this frame
    Engine::Step();
    EXPECT_FALSE(fade.IsActive());  // at once, before the tween update that kills it
    // The handles already report inactive, but the tweens are only taken out by a later update.
    // That update fires OnKill, not OnComplete, and must not call the setter of the destroyed
    // component.
    Engine::Advance(1.0);
    EXPECT_EQ(Swatch::writes, writesBefore + 1);  // the frame the destroy was asked in still ran
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(killed);
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedCallsOnScaledAndUnscaledTime) {
    Time::timeScale = 0.5f;
    std::vector<std::string> calls;
    Tween::DelayedCall(0.5f, [&] { calls.push_back("scaled"); });
    Tween::DelayedCall(
        0.5f, [&] { calls.push_back("unscaled"); }, true);
    auto cancelled = Tween::DelayedCall(
                         0.5f, [&] { calls.push_back("cancelled"); }, true)
                         .SetId("c");
    // Stops just short of the unscaled calls, due at 0.5 s. The scaled call needs 0.5 s of game
    // time, which at half speed takes 1 s of frames.
    Engine::Advance(0.45);
    EXPECT_TRUE(calls.empty());
    // Cancelled before it is due, so its callback must not appear when the other unscaled call
    // fires.
    TweenManager::Kill("c");
    Engine::Advance(0.05);
    EXPECT_EQ(calls, std::vector<std::string>{"unscaled"});
    Engine::Advance(0.45);
    EXPECT_EQ(calls.size(), 1u);
    Engine::Advance(0.05);  // one second of frames is half a second of game time
    EXPECT_EQ(calls, (std::vector<std::string>{"unscaled", "scaled"}));
    EXPECT_FALSE(cancelled.IsActive());
}

TEST_F(TweenTest, DelayedCallOfZeroWaitsForTheNextTweenUpdate) {
    int calls = 0;
    // Calling back at once would run the callback before the caller has its handle, so even a zero
    // delay waits for an update. The second Step shows that it fires only once.
    auto t = Tween::DelayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(t.IsActive());
    Engine::Step();
    EXPECT_EQ(calls, 1);
    Engine::Step();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillRestartOrStartTweens) {
    float x = 0, y = 0;
    // Declared before it is assigned, because the lambda captures it by reference and needs the
    // finished handle when it later runs.
    Tween self;
    self = FloatTo(x, 1, 1.0f).OnUpdate([&] {
        if (x >= 0.5f) self.Kill();
    });
    int chained = 0;
    FloatTo(y, 1, 0.25f).OnComplete([&] {
        ++chained;
        // The new tween has no OnComplete, so the chain ends here. y reaches 1 at 0.25 s and
        // returns to 0 well before the second is over.
        FloatTo(y, 0, 0.25f);  // the next step, created from inside the update pass
    });
    Engine::Advance(1.0);
    // The kill comes on the first frame at or past 0.5, so the tolerance leaves room for the
    // overshoot of one frame.
    EXPECT_NEAR(x, 0.5f, 0.02f);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(chained, 1);
    EXPECT_EQ(y, 0.0f);
}

TEST_F(TweenTest, EffectsReturnToTheStartOrLandOnTheEnd) {
    Node* punch = Node::Create("punch");
    Node* shake = Node::Create("shake");
    Node* jump = Node::Create("jump");
    Node* path = Node::Create("path");
    // The punch maximum begins at the resting scale of 1, so only a swing above it counts.
    float maxPunch = 1, maxShake = 0, maxJump = 0;
    Tween::PunchScale(punch, glm::vec3(0.5f), 1.0f, 6, 1).OnUpdate([&] {
        maxPunch = std::max(maxPunch, punch->LocalScale().x);
    });
    Tween::ShakePosition(shake, {1, 1, 0}, 1.0f, 10).OnUpdate([&] {
        maxShake = std::max(maxShake, glm::length(shake->LocalPosition()));
        EXPECT_EQ(shake->LocalPosition().z, 0.0f);  // no strength on z, no movement on z
    });
    // Two hops of height 2 over 4 units: the node lands at x = 2 after half the time, and the
    // peaks lie between landings. Frames may miss the exact peak, hence the tolerance on maxJump.
    Tween::JumpTo(jump, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear).OnUpdate([&] {
        maxJump = std::max(maxJump, jump->Position().y);
    });
    // The path begins at the node's own position, the origin, which makes two legs of length 1.
    Tween::PathTo(path, {{1, 0, 0}, {1, 1, 0}}, 1.0f).SetEase(Ease::Linear);
    Engine::Advance(0.5);
    EXPECT_NEAR(path->Position().x, 1.0f, 1e-3f);  // the corner is half way along
    EXPECT_NEAR(path->Position().y, 0.0f, 1e-3f);
    EXPECT_NEAR(jump->Position().x, 2.0f, 1e-3f);  // between the two hops
    Engine::Advance(0.5);

    EXPECT_GT(maxPunch, 1.2f);
    EXPECT_EQ(punch->LocalScale(), glm::vec3(1));
    EXPECT_GT(maxShake, 0.3f);
    EXPECT_EQ(shake->LocalPosition(), glm::vec3(0));
    EXPECT_NEAR(maxJump, 2.0f, 0.02f);
    EXPECT_EQ(jump->Position(), glm::vec3(4, 0, 0));
    EXPECT_EQ(path->Position(), glm::vec3(1, 1, 0));
}

TEST_F(TweenTest, BadInputGivesAWarningAndASafeTween) {
    // The handle for a missing target is inactive, and the chained setters must still accept it,
    // so callers need no null check between calls.
    auto none = Tween::ScaleTo(nullptr, 2.0f, 1.0f).SetEase(Ease::OutBack).SetLoops(3);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(Log::Contains("Tween::ScaleTo: no target"));

    float x = 0;
    bool done = false;
    // Both bad durations warn and then behave as instant: the value and OnComplete arrive with the
    // next update instead of being lost.
    FloatTo(x, 1, -2.0f).OnComplete([&] { done = true; });  // a broken configuration value
    FloatTo(x, 1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(Log::Count("bad duration"), 2);
    Engine::Step();
    EXPECT_EQ(x, 1.0f);
    EXPECT_TRUE(done);

    float y = 0;
    auto endless = FloatTo(y, 1, 0).SetLoops(-1);  // an endless instant tween must not hang the frame
    // No number of zero-length loops uses up the frame time, so the tween has to end after this
    // update despite its endless loop count.
    Engine::Step();
    EXPECT_EQ(y, 1.0f);
    EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, AWalkBobMovesOneAxisAndEndsWhereItStarted) {
    Node* body = Node::Create("body");
    body->SetLocalPosition({3, 0, 7});
    // Only y is written, so x and z keep exactly 3 and 7. The rotation tween runs on the same node
    // beside it.
    Tween::LocalMoveAxisTo(body, Axis::Y, 0.35f, 0.15f).SetLoops(10, LoopType::Yoyo);
    Tween::LocalRotateBy(body, {0, 0, 5}, 0.15f).SetLoops(10, LoopType::Yoyo);
    // Exactly one loop, which puts both tweens at their far ends. After ten loops, an even count,
    // both are back at the start.
    Engine::Advance(0.15);
    EXPECT_NEAR(body->LocalPosition().y, 0.35f, 1e-4f);
    EXPECT_NEAR(body->LocalEulerAngles().z, 5.0f, 1e-3f);
    EXPECT_EQ(body->LocalPosition().x, 3.0f);
    EXPECT_EQ(body->LocalPosition().z, 7.0f);
    Engine::Advance(1.35);  // 1.5 s in all: ten halves
    EXPECT_EQ(body->LocalPosition(), glm::vec3(3, 0, 7));
    EXPECT_NEAR(glm::angle(body->LocalRotation()), 0.0f, 1e-5f);
    EXPECT_EQ(TweenManager::CountOf(body), 0);
}
