/*
 * Drives an animator by hand-picked time steps and checks what comes out: events called on a
 * behaviour of the same node, states changed by parameters or by time, and poses written to nodes
 * and sprites. Each test builds its clips, puts them into a controller as states and hands that to
 * the animator, which enters the first state at once. Most steps call the animator directly, so
 * the times are exact; one test goes through the engine's frame instead. Engine and log are shared
 * by the tests, so the engine is reset around each one and the log cleared before its lines are
 * counted.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Receives the clips' events and records them. An event finds its method by the name registered in
// Awake, so the strings there must match those given to the clips.
class HandCalls final : public Behaviour, public AnimationEventReceiver {
public:
    void Awake() override {
        AddAnimationEvent("Holded", &HandCalls::Holded);
        AddAnimationEvent("Tagged", &HandCalls::Tagged);
    }
    // Records the state's time at the moment of the call, which is the end of the step that
    // crossed the event and not the event's own time. With a clip of 1 s the normalized time
    // equals seconds.
    void Holded() { times.push_back(GetComponent<Animator>()->GetCurrentAnimatorStateInfo().normalizedTime); }
    void Tagged(const AnimationEvent& e) { tags.push_back(e.stringParameter); }
    std::vector<float> times;
    std::vector<std::string> tags;
};

// The receiver and the animator share one node, and each test supplies its own controller, so
// nothing plays until SetController.
class AnimatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        node = Node::Create("Hand");
        calls = node->AddComponent<HandCalls>();
        animator = node->AddComponent<Animator>();
    }
    void TearDown() override { Engine::ResetForTests(); }

    Node* node = nullptr;
    HandCalls* calls = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, EventFiresOncePerPassAtItsTime) {
    auto once = std::make_shared<AnimationClip>("Hold", 1.0f, false);
    once->AddEvent(0.5f, "Holded");
    auto looped = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    looped->AddEvent(0.5f, "Holded");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Hold", once).AddState("Idle", looped);
    animator->SetController(controller);

    // Stops just short of the event at 0.5, so the next step of 0.1 is the one that crosses it.
    animator->Advance(0.45f);
    EXPECT_TRUE(calls->times.empty());
    animator->Advance(0.1f);
    ASSERT_EQ(calls->times.size(), 1u);
    // 0.45 + 0.1: the event is delivered once the whole step has been applied, hence 0.55 and not
    // 0.5.
    EXPECT_NEAR(calls->times[0], 0.55f, 1e-5f);
    animator->Advance(3.0f);  // a clip that has ended fires nothing more
    EXPECT_EQ(calls->times.size(), 1u);

    calls->times.clear();
    animator->Play("Idle");
    for (int i = 0; i < 156; ++i) animator->Advance(1.0f / 60);  // 2.6 s in frames
    EXPECT_EQ(calls->times.size(), 3u) << "0.5, 1.5 and 2.5";
    calls->times.clear();
    // The loop stands at 2.6 s, so this step ends at 5.6 s and crosses 3.5, 4.5 and 5.5.
    animator->Advance(3.0f);  // one long step still fires once per pass
    EXPECT_EQ(calls->times.size(), 3u);
}

TEST_F(AnimatorTest, EventsAtTheEdgesOfTheClip) {
    // One event on each edge of a looping clip: the end of one pass and the start of the next fall
    // on the same moment, and both must fire, the end first.
    AnimationEvent start{0, "Tagged", "start"};
    AnimationEvent end{1, "Tagged", "end"};
    auto looped = std::make_shared<AnimationClip>("Loop", 1.0f, true);
    looped->AddEvent(start).AddEvent(end);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Loop", looped);
    animator->SetController(controller);

    animator->Advance(0.5f);
    EXPECT_EQ(calls->tags, std::vector<std::string>{"start"}) << "an event at 0 fires on entering the state";
    // The tags are compared only after the following step, so the test fixes the order of the two
    // edge events but not which of the two steps delivers them.
    animator->Advance(0.5f);  // exactly on the boundary
    animator->Advance(0.5f);
    EXPECT_EQ(calls->tags, (std::vector<std::string>{"start", "end", "start"}));
    // From 1.5 s to 2.5 s: the boundary at 2 s is crossed inside the step and gives the same pair
    // again.
    animator->Advance(1.0f);
    EXPECT_EQ(calls->tags, (std::vector<std::string>{"start", "end", "start", "end", "start"}));
}

TEST_F(AnimatorTest, EventsGoThroughTheEngineFrameAndWarnWithoutReceiver) {
    auto clip = std::make_shared<AnimationClip>("Release", 0.5f, false);
    clip->AddEvent(0.25f, "Holded").AddEvent(0.3f, "Nobody");
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Release", clip);
    animator->SetController(controller);
    Log::Clear();
    // A second is twice the clip's length, so both events, at 0.25 and 0.3, are passed within the
    // engine's own frames.
    Engine::Advance(1.0);
    EXPECT_EQ(calls->times.size(), 1u);
    EXPECT_EQ(Log::Count("'Nobody' has no receiver"), 1);

    animator->Play("Release");
    // The replay passes both events again. The count of calls stays at 1 because the receiver is
    // disabled, and the missing receiver adds no second warning.
    calls->SetEnabled(false);  // a disabled behaviour is not called
    Engine::Advance(1.0);
    EXPECT_EQ(calls->times.size(), 1u);
    EXPECT_EQ(Log::Count("'Nobody' has no receiver"), 1) << "warned once";
}

TEST_F(AnimatorTest, TriggerAndExitTimeTransitions) {
    auto idle = std::make_shared<AnimationClip>("Idle", 1.0f, true);
    auto hold = std::make_shared<AnimationClip>("Hold", 0.5f, false);
    auto controller = std::make_shared<AnimatorController>();
    // Three ways to leave a state: a trigger, an exit time without conditions (1.0 is the end of
    // the 0.5 s clip), and a condition that holds from any state. The trigger and the state named
    // "Hold" are separate things, and "High" plays the same clip as "Idle", so only the state's
    // name tells those two apart.
    controller->AddParameter("Hold", AnimatorParameterType::Trigger)
        .AddParameter("Busy", AnimatorParameterType::Bool)
        .AddParameter("Level", AnimatorParameterType::Int)
        .AddState("Idle", idle)
        .AddState("Hold", hold)
        .AddState("High", idle)
        .AddTransition("Idle", {"Hold", {{AnimatorConditionMode::If, "Hold"}}})
        .AddTransition("Hold", {"Idle", {}, true, 1.0f})
        .AddAnyStateTransition({"High", {{AnimatorConditionMode::Greater, "Level", 2}}});
    animator->SetController(controller);
    // Reads the state afresh at each call; a stored copy would go stale with the next step.
    auto state = [&] { return animator->GetCurrentAnimatorStateInfo(); };

    animator->Advance(0.2f);
    EXPECT_TRUE(state().IsName("Idle"));
    animator->SetTrigger("Hold");
    animator->Advance(0.1f);
    EXPECT_TRUE(state().IsName("Hold"));
    EXPECT_FALSE(animator->GetBool("Hold")) << "the transition used the trigger up";
    animator->Advance(0.3f);
    EXPECT_TRUE(state().IsName("Hold"));
    // 0.3 s into a clip of 0.5 s is 0.6, so the step that took the transition added nothing to the
    // new state's time.
    EXPECT_NEAR(state().normalizedTime, 0.6f, 1e-5f);
    // 0.3 + 0.25 = 0.55 s, past the clip's 0.5 s, so the exit time is reached without any
    // parameter being set.
    animator->Advance(0.25f);
    EXPECT_TRUE(state().IsName("Idle")) << "back once the hold clip reached its exit time";
    animator->Advance(0.1f);
    EXPECT_TRUE(state().IsName("Idle")) << "no trigger left over";

    animator->SetTrigger("Hold");
    animator->ResetTrigger("Hold");
    animator->Advance(0.1f);
    EXPECT_TRUE(state().IsName("Idle")) << "a reset trigger does nothing";

    // 3 is greater than the threshold of 2. The level is not lowered again, so the condition stays
    // true through the next step, which is what the restart check needs.
    animator->SetInteger("Level", 3);
    animator->Advance(0.1f);
    EXPECT_TRUE(state().IsName("High"));
    float before = state().normalizedTime;
    animator->Advance(0.1f);
    EXPECT_GT(state().normalizedTime, before) << "an any-state transition does not restart its own state";

    // The second argument is a normalized start time, and the state is entered without a step.
    // Nothing advances the animator after this, because the level is still 3 and the any-state
    // transition could take it to "High".
    animator->Play(Animator::StringToHash("Hold"), 0.5f);
    EXPECT_TRUE(state().IsName("Hold"));
    EXPECT_NEAR(state().normalizedTime, 0.5f, 1e-5f);

    Log::Clear();
    // An unknown name is logged and otherwise ignored: the state in play stays as it was.
    animator->Play("NoSuchState");
    animator->SetBool("NoSuchParam", true);
    EXPECT_TRUE(state().IsName("Hold"));
    EXPECT_TRUE(Log::Contains("no state"));
    EXPECT_TRUE(Log::Contains("no bool parameter"));
}

TEST_F(AnimatorTest, ClipsMoveTurnScaleFadeAndSwapSprites) {
    Node* art = Node::Create("Art", node);
    auto* sprite = art->AddComponent<SpriteRenderer>();
    auto clip = std::make_shared<AnimationClip>("Wave", 1.0f, false);
    // An empty path means the animator's own node, and other paths lead down from it. The last
    // curve points at no node, to show that the remaining curves still play.
    clip->Position("", {{0, {0, 0, 0}}, {1, {2, 4, 0}}})
        .Rotation("", {{0, {0, 0, 0}}, {1, {0, 0, 90}}})
        .Scale("Art", {{0.5f, {1, 1, 1}}, {1, {3, 3, 3}}})
        .Alpha("Art", {{0, 1}, {1, 0}})
        .Sprite("Art", {{0, "hand_open"}, {0.5f, "hand_closed"}})
        .Position("Missing/Path", {{0, {1, 1, 1}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Wave", clip);
    // Cleared before the controller is set, because the first pose is applied there and the
    // missing path may be logged then.
    Log::Clear();
    animator->SetController(controller);
    EXPECT_EQ(sprite->GetSprite()->Name(), "hand_open") << "the first pose applies on entry";
    animator->Advance(0.25f);
    // A quarter of the way: 2 * 0.25 = 0.5, 4 * 0.25 = 1 and 90 * 0.25 = 22.5 degrees.
    EXPECT_NEAR(node->LocalPosition().x, 0.5f, 1e-5f);
    EXPECT_NEAR(node->LocalPosition().y, 1.0f, 1e-5f);
    EXPECT_NEAR(node->LocalEulerAngles().z, 22.5f, 1e-3f);
    EXPECT_EQ(art->LocalScale(), glm::vec3(1)) << "before the first key the first value holds";
    EXPECT_NEAR(sprite->GetAlpha(), 0.75f, 1e-5f);
    EXPECT_EQ(sprite->GetSprite()->Name(), "hand_open");
    animator->Advance(0.5f);
    // At 0.75 s the scale is halfway between its keys at 0.5 and 1, so 1 + 2 * 0.5 = 2. Sprites
    // are not blended: the key at 0.5 holds from its time on.
    EXPECT_NEAR(art->LocalScale().x, 2.0f, 1e-5f);
    EXPECT_EQ(sprite->GetSprite()->Name(), "hand_closed");
    animator->Advance(5.0f);
    EXPECT_NEAR(node->LocalPosition().x, 2.0f, 1e-5f) << "the last value holds after the end";
    EXPECT_NEAR(sprite->GetAlpha(), 0.0f, 1e-5f);
    // The pose was applied on entry and after three steps, yet the missing node is logged once.
    EXPECT_EQ(Log::Count("no node at 'Missing/Path'"), 1);
}

}  // namespace
