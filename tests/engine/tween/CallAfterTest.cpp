/*
 * Checks delayed calls tied to a component: the callback receives its owner, runs once after the
 * delay, and is dropped when the owner is destroyed or its tweens are killed. A delayed call is
 * counted and killed through TweenManager under its owner. Time moves only through
 * Engine::Advance.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/tween/CallAfter.h"

using namespace engine;

namespace {

class Owner : public Component {
public:
    int calls = 0;
};

class CallAfterTest : public TweenFixture {};

TEST_F(CallAfterTest, RunsOnTheOwnerAfterTheDelay) {
    auto* owner = Node::Create("owner")->AddComponent<Owner>();
    CallAfter(*owner, 0.5f, [](Owner& o) { ++o.calls; });
    // 0.45 and then 0.55 seconds lie on either side of the delay with a margin, so rounding of
    // frame times cannot decide the result.
    Engine::Advance(0.45);
    EXPECT_EQ(owner->calls, 0);
    Engine::Advance(0.1);
    EXPECT_EQ(owner->calls, 1);
    Engine::Advance(1.0);
    EXPECT_EQ(owner->calls, 1);
}

TEST_F(CallAfterTest, IsCancelledWithItsOwner) {
    int ran = 0;
    auto* node = Node::Create("owner");
    auto* owner = node->AddComponent<Owner>();
    auto call = CallAfter(*owner, 0.5f, [&ran](Owner&) { ++ran; });
    EXPECT_EQ(TweenManager::CountOf(owner), 1);
    Engine::Destroy(node);
    Engine::Advance(1.0);
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(call.IsActive());

    auto* other = Node::Create("other")->AddComponent<Owner>();
    CallAfter(*other, 0.5f, [&ran](Owner&) { ++ran; });
    EXPECT_EQ(TweenManager::KillTarget(other), 1);  // the owner's tweens include its delayed calls
    Engine::Advance(1.0);
    EXPECT_EQ(ran, 0);
}

TEST_F(CallAfterTest, UnscaledIgnoresTheTimeScale) {
    Time::timeScale = 0.5f;
    auto* owner = Node::Create("owner")->AddComponent<Owner>();
    CallAfter(
        *owner, 0.5f, [](Owner& o) { ++o.calls; }, true);
    // At half speed 0.55 real seconds are only 0.275 scaled ones, so a call that followed the time
    // scale would not have run yet.
    Engine::Advance(0.55);
    EXPECT_EQ(owner->calls, 1);
}

}  // namespace
