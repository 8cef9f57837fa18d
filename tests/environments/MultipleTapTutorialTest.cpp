// The travelling hint hand: the visit order over one and three targets at 1.35 s a visit, a target that
// is gone, the stops (instant, by disabling, by a stage change) during the delayed start, and the pulse.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/MultipleTapTutorial.h"
#include "levelflow/level/LevelManager.h"
#include "tests/support/GameHarness.h"

using engine::Handle;
using engine::Node;

namespace {

// Builds a root holding the hint component, its hand and a row of targets, then reads the visit
// order purely from where the hand stands.
struct HintFixture {
    GameHarness h;
    MultipleTapTutorial* hints = nullptr;
    Node* hand = nullptr;
    std::vector<Node*> targets;

    explicit HintFixture(int count) {
        h.LoadScene("Main");
        Node* root = Node::Create("Hint Fixture");
        hints = root->AddComponent<MultipleTapTutorial>();
        hand = Node::Create("Hand", root);
        // Starts hidden, so a later active hand can only have been switched on during the test.
        hand->SetActive(false);
        hints->_movingHint = hand;
        for (int i = 0; i < count; ++i) {
            Node* t = Node::Create("Target " + std::to_string(i), root);
            // Targets stand 2 units apart, far more than the 1e-3 match distance in Visits, so one
            // hand position can match just one of them.
            t->SetPosition({static_cast<float>(i) * 2, 1, 0});
            targets.push_back(t);
        }
    }
    // A target set to nullptr stays in the list as an empty handle, which is how a test passes on
    // a target that is gone.
    std::vector<Handle<Node>> Handles() const { return {targets.begin(), targets.end()}; }
    // The target the hand presses on at the middle of each of `visits` visits, from the first.
    std::vector<int> Visits(int visits) {
        EXPECT_TRUE(h.AdvanceUntil([&] { return hints->IsVisiting(); }, 3));
        std::vector<int> seen;
        // After this first 0.8 s the samples are 1.35 s apart, exactly one visit, so each falls at
        // the same phase of its visit.
        h.Advance(0.8);  // the first visit's press
        for (int k = 0; k < visits; ++k) {
            glm::vec3 at = hand->Position();
            // Stays -1 when the hand is over no target, so a stray position shows up as a mismatch
            // in the returned list.
            int index = -1;
            for (size_t i = 0; i < targets.size(); ++i)
                if (targets[i] && glm::length(at - (targets[i]->Position() + glm::vec3(0, 0, -0.25f))) < 1e-3f)
                    index = static_cast<int>(i);
            seen.push_back(index);
            h.Advance(1.35);
        }
        return seen;
    }
};

}  // namespace

TEST(MultipleTapTutorial, VisitsTheTargetsInTurnFromTheSecond) {
    struct Case {
        int count;
        std::vector<int> expected;
        int afterRestart;  // the stop came during the fifth visit
    };
    // With three targets the rotation is 1, 2, 0, 1. Visits advances one more period after its
    // last sample, so the stop falls in the fifth visit, at target 2, and the restart continues
    // with 0. With a single target each step leads back to 0.
    for (const Case& c : {Case{3, {1, 2, 0, 1}, 0}, Case{1, {0, 0, 0, 0}, 0}}) {
        SCOPED_TRACE(std::to_string(c.count) + " target(s)");
        HintFixture f(c.count);
        f.hints->SetTargetsAndStart(f.Handles());
        EXPECT_TRUE(f.h.LogContains("显示手指引导==01"));
        EXPECT_EQ(f.Visits(static_cast<int>(c.expected.size())), c.expected);
        // A later run goes on with the rotation.
        f.hints->StopHints(true);
        EXPECT_FALSE(f.hand->ActiveSelf());
        f.hints->SetTargetsAndStart(f.Handles());
        EXPECT_EQ(f.Visits(1), std::vector<int>{c.afterRestart});
    }
}

TEST(MultipleTapTutorial, SkipsATargetThatIsGoneAndSaysWhenNoneIsLeft) {
    HintFixture f(3);
    engine::Engine::Destroy(f.targets[2]);
    // Cleared by hand because the fixture holds raw pointers; the null also makes Visits skip this
    // entry while the other indices stay the same.
    f.targets[2] = nullptr;
    f.h.Frames(1);
    f.hints->SetTargetsAndStart(f.Handles());
    // The start is at index 1 as before; 2 is gone and passed over, so 0 follows and then 1 again.
    EXPECT_EQ(f.Visits(3), (std::vector<int>{1, 0, 1}));

    HintFixture empty(0);
    empty.hints->SetTargetsAndStart({});
    empty.h.Advance(2);
    EXPECT_TRUE(empty.h.LogContains("_movingHint=>Hand;  _targets.Count=>0"));
    EXPECT_FALSE(empty.hints->IsVisiting());
}

TEST(MultipleTapTutorial, DelayedStartPulsesTheTargetsUnlessStoppedFirst) {
    enum class Stop { None, Instant, Disabled, StageChanged };
    for (Stop stop : {Stop::None, Stop::Instant, Stop::Disabled, Stop::StageChanged}) {
        SCOPED_TRACE(static_cast<int>(stop));
        HintFixture f(2);
        f.hints->SetTargets(f.Handles());
        f.hints->StartToCheckInput(1.0f);
        // Halfway through the 1 s delay, so each kind of stop arrives before the hints have begun.
        f.h.Advance(0.5);
        if (stop == Stop::Instant) f.hints->StopHints(true);
        if (stop == Stop::Disabled) f.hints->SetEnabled(false);
        if (stop == Stop::StageChanged) LevelManager::OnStageChanged.Raise();
        float largest = 1;
        // The pulse grows and shrinks again, so the scale is sampled on each frame and the largest
        // value kept; one reading could miss the peak.
        for (int i = 0; i < 60; ++i) {
            f.h.Frames(1);
            largest = std::max(largest, f.targets[0]->LocalScale().x);
        }
        f.h.Advance(1);
        bool started = stop == Stop::None;
        EXPECT_EQ(largest > 1.001f, started) << "the pulse";
        EXPECT_EQ(f.h.LogContains("显示手指引导==02"), started);
        EXPECT_EQ(f.hand->ActiveSelf(), started);
        EXPECT_EQ(f.hints->IsVisiting(), started);
    }
}
