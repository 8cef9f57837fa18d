/*
 * Checks sequences, which put tweens, pauses and callbacks on one timeline and play them as a
 * unit. A test chains the steps, moves the engine on, and compares values with the times that
 * follow from the steps. All building has to come before the first frame, because a playing
 * sequence refuses new steps. The tweened floats are locals of the test, so they must outlive the
 * sequence that writes to them.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/Sequence.h"

using namespace engine;

using SequenceTest = TweenFixture;

TEST_F(SequenceTest, AppendJoinInsertIntervalsAndCallbacksKeepTheirTimes) {
    float x = 0, y = 0, z = 0;
    std::vector<std::string> calls;
    // Cuts the printed time to four characters, so 0.750000 becomes 0.75. This drops digits
    // instead of rounding, and a time slightly below would read 0.74.
    auto at = [&](const std::string& what) { calls.push_back(what + "@" + std::to_string(Time::time).substr(0, 4)); };
    // Append places a step at the current end, Join at the start of the step before it, and Insert
    // at the given time. The inserted tween ends at 0.75, where the timeline already ended, so it
    // does not push the last step later.
    auto seq = Sequence::Create()
                   .Append(FloatTo(x, 1, 0.5f))                                // x: 0.00 - 0.50
                   .Join(FloatTo(y, 1, 0.25f))                                 // y: 0.00 - 0.25
                   .AppendInterval(0.25f)                                      //    0.50 - 0.75
                   .AppendCallback([&] { at("cb"); })                          //    0.75
                   .Insert(0.25f, FloatTo(z, 1, 0.5f))                         // z: 0.25 - 0.75
                   .Append(FloatTo(x, 2, 0.5f).OnComplete([&] { at("x2"); }))  // x: 0.75 - 1.25, from 1
                   .OnComplete([&] { at("done"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);

    Engine::Advance(0.25);
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(y, 1.0f);
    EXPECT_NEAR(z, 0.0f, 1e-3f);
    Engine::Advance(0.25);
    EXPECT_EQ(x, 1.0f);
    EXPECT_NEAR(z, 0.5f, 1e-3f);
    EXPECT_TRUE(calls.empty());
    Engine::Advance(0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"cb@0.75"});
    EXPECT_EQ(z, 1.0f);
    Engine::Advance(0.25);
    EXPECT_NEAR(x, 1.5f, 1e-3f);  // the last step read its start when it began, not when it was made
    Engine::Advance(0.25);
    EXPECT_EQ(x, 2.0f);
    // Both of the last two entries fall on 1.25, and the step's own callback must come before that
    // of the sequence.
    EXPECT_EQ(calls, (std::vector<std::string>{"cb@0.75", "x2@1.25", "done@1.25"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, PrependShiftsEverythingLater) {
    float x = 0, y = 0;
    std::vector<std::string> calls;
    // Each prepend moves what is already there: x goes from 0.00 to 0.25 and then to 0.50, while y
    // takes 0.00 to 0.25 with the pause behind it. InsertCallback comes last, so its 0.5 is a time
    // on the finished timeline, right where x starts.
    Sequence::Create()
        .Append(FloatTo(x, 1, 0.5f))
        .PrependInterval(0.25f)
        .Prepend(FloatTo(y, 1, 0.25f))
        .PrependCallback([&] { calls.push_back("first"); })
        .InsertCallback(0.5f, [&] { calls.push_back("half"); });
    Engine::Step();
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Engine::Advance(0.25);
    EXPECT_NEAR(y, 1.0f, 1e-3f);
    EXPECT_EQ(x, 0.0f);
    Engine::Advance(0.5);
    // The single step at the start adds about 0.017 s, so the timeline is at 0.767 and x at about
    // 0.533, hence the wide tolerance.
    EXPECT_NEAR(x, 0.5f, 0.04f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "half"}));
    Engine::Advance(0.25);
    EXPECT_EQ(x, 1.0f);
}

TEST_F(SequenceTest, ABigFrameStillRunsEveryStepInOrder) {
    Node* n = Node::Create("n");
    std::vector<std::string> calls;
    auto seq = Sequence::Create()
                   .Append(Tween::ScaleTo(n, 2.0f, 0.1f))
                   .AppendCallback([&] { calls.push_back("a"); })
                   .Append(Tween::ScaleTo(n, 3.0f, 0.1f))
                   .AppendCallback([&] { calls.push_back("b"); })
                   .Append(Tween::ScaleTo(n, 0.5f, 0.1f));
    // Plays the whole timeline inside this call, without an engine frame. All three tweens scale
    // the same node, so running them out of order would leave 2 or 3 as the final scale.
    seq.Complete();
    EXPECT_EQ(n->LocalScale(), glm::vec3(0.5f));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoLoopsPlayTheTimelineBackwards) {
    // A tap loop: move out, pause, move further, played forwards then backwards.
    Node* hand = Node::Create("hand");
    int taps = 0;
    Sequence::Create()
        .Append(Tween::LocalMoveTo(hand, {1, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .AppendInterval(0.25f)
        .AppendCallback([&] { ++taps; })
        .Append(Tween::LocalMoveTo(hand, {2, 0, 0}, 0.25f).SetEase(Ease::Linear))
        .SetLoops(2, LoopType::Yoyo);
    Engine::Advance(0.75);
    EXPECT_NEAR(hand->LocalPosition().x, 2.0f, 1e-3f);
    EXPECT_EQ(taps, 1);
    Engine::Advance(0.15);  // backwards through the second move
    // One pass lasts 0.75. The way back is 0.15 old, which is 0.6 of the second move, so x is 2 -
    // 0.6 = 1.4.
    EXPECT_NEAR(hand->LocalPosition().x, 1.4f, 1e-3f);
    Engine::Advance(0.5);
    // Now 1.4 s in total, 0.65 of them backwards, which is 0.10 on the timeline and 0.4 of the
    // first move.
    EXPECT_NEAR(hand->LocalPosition().x, 0.4f, 1e-3f);
    EXPECT_EQ(taps, 2);  // the callback is passed again on the way back
    Engine::Advance(0.1);
    EXPECT_EQ(hand->LocalPosition(), glm::vec3(0));
}

TEST_F(SequenceTest, RestartLoopsRewindTheStepsAndReplayTheCallbacks) {
    float x = 0;
    int starts = 0, steps = 0;
    auto seq = Sequence::Create()
                   .AppendCallback([&] { ++starts; })
                   .Append(FloatTo(x, 1, 0.5f))
                   .Append(FloatTo(x, 3, 0.5f))
                   .SetLoops(3)
                   .OnStepComplete([&] { ++steps; });
    Engine::Advance(1.25);  // a quarter into the second pass
    // A pass takes one second, so this is halfway through the first tween of the second pass. It
    // is 0.5 only if x was put back to 0; starting from the 3 that the first pass left would give
    // 2.
    EXPECT_NEAR(x, 0.5f, 1e-3f);
    EXPECT_EQ(starts, 2);
    EXPECT_EQ(steps, 1);
    Engine::Advance(2.0);
    EXPECT_EQ(x, 3.0f);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequencesDelaysAndLoopsOfSteps) {
    float x = 0, y = 0;
    auto inner = Sequence::Create().Append(FloatTo(y, 1, 0.25f)).Append(FloatTo(y, 0, 0.25f));
    auto outer = Sequence::Create()
                     .Append(FloatTo(x, 1, 0.25f).SetDelay(0.25f))               // 0.25 - 0.50
                     .Append(inner)                                              // 0.50 - 1.00
                     .Append(FloatTo(x, 0, 0.25f).SetLoops(2, LoopType::Yoyo));  // 1.00 - 1.50
    // The delay counts as part of its step: 0.25 + 0.25, then 0.5 for the inner sequence, then two
    // loops of 0.25.
    EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
    EXPECT_TRUE(inner.IsNested());
    Engine::Advance(0.25);
    EXPECT_NEAR(x, 0.0f, 1e-6f);
    Engine::Advance(0.5);
    EXPECT_EQ(x, 1.0f);
    EXPECT_NEAR(y, 1.0f, 1e-3f);
    Engine::Advance(0.5);
    EXPECT_EQ(y, 0.0f);
    EXPECT_NEAR(x, 0.0f, 1e-3f);  // 1.25: the yoyo's turn
    Engine::Advance(0.25);
    // The second yoyo loop brings x back to where that step began, so it ends at 1 and not at the
    // target of 0.
    EXPECT_EQ(x, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, AStepWhoseTargetDiesIsSkippedAndTheSequenceGoesOn) {
    Node* a = Node::Create("a");
    Node* b = Node::Create("b");
    bool done = false;
    Sequence::Create().Append(Tween::ScaleTo(a, 2.0f, 0.25f)).Join(Tween::ScaleTo(b, 2.0f, 0.5f)).OnComplete([&] {
        done = true;
    });
    Engine::Advance(0.1);
    // b dies early in the longer of the two joined tweens, so the completion callback depends on
    // the sequence going on without that step.
    Engine::Destroy(b);
    Engine::Advance(0.5);
    EXPECT_TRUE(done);
    EXPECT_EQ(a->LocalScale(), glm::vec3(2));
}

TEST_F(SequenceTest, MisuseIsRefusedWithAWarning) {
    float x = 0;
    auto running = FloatTo(x, 1, 1.0f);
    // One frame is enough to make the tween a running one, which is what the refusal below depends
    // on.
    Engine::Step();
    auto seq = Sequence::Create().Append(running);  // already playing on its own
    EXPECT_TRUE(Log::Contains("a tween can join one sequence, before it plays"));
    EXPECT_FALSE(running.IsNested());

    auto endless = FloatTo(x, 1, 0.5f).SetLoops(-1);
    seq.Append(endless);
    EXPECT_TRUE(Log::Contains("endless loops inside a sequence play once"));
    // The endless tween counts as a single loop of 0.5, and the refused one has added nothing.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);

    seq.Append(seq);
    EXPECT_TRUE(Log::Contains("a sequence cannot hold itself"));

    // The first frame starts the sequence; from here on its steps are fixed.
    Engine::Step();
    Log::Clear();
    seq.AppendInterval(1.0f);
    EXPECT_TRUE(Log::Contains("already playing"));
    // Still 0.5, so neither the attempt to hold itself nor the late interval changed the timeline.
    EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
}

TEST_F(SequenceTest, TheBadgePopReadsAsATimelineAndCanBeKilledById) {
    Handle<Node> badge = Node::Create("badge");
    Handle<Swatch> glow = badge->AddComponent<Swatch>();
    Sequence::Create()
        .Append(Tween::ScaleTo(badge, 1.2f, 0.15f).SetEase(Ease::OutBack))
        .Append(Tween::ScaleTo(badge, 1.0f, 0.10f))
        .Join(Tween::FadeTo(glow, 0.0f, 0.10f))
        .AppendInterval(0.3f)
        .AppendCallback([badge] {
            // The callback runs 0.15 + 0.10 + 0.3 = 0.55 s after the start, and the node may be
            // gone by then, so the handle is tested first.
            if (badge) badge->SetActive(false);
        })
        .SetId("badge-pop");
    Engine::Advance(0.15);
    EXPECT_NEAR(badge->LocalScale().x, 1.2f, 1e-3f);
    // The fade is joined to the second scale, so it has not begun to show at 0.15.
    EXPECT_NEAR(glow->color.a, 1.0f, 1e-4f);
    Engine::Advance(0.1);
    EXPECT_EQ(badge->LocalScale(), glm::vec3(1));
    EXPECT_EQ(glow->color.a, 0.0f);
    EXPECT_TRUE(badge->ActiveSelf());
    Engine::Advance(0.3);
    EXPECT_FALSE(badge->ActiveSelf());

    badge->SetActive(true);
    Sequence::Create().AppendInterval(1.0f).AppendCallback([badge] { badge->SetActive(false); }).SetId("badge-pop");
    // The first sequence used the same id but has finished, so only the new one is counted. It is
    // killed before its callback, which leaves the badge active.
    EXPECT_EQ(TweenManager::Kill("badge-pop"), 1);
    Engine::Advance(1.5);
    EXPECT_TRUE(badge->ActiveSelf());
}
