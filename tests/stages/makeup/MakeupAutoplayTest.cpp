// The scripted player's makeup moves: from a fresh save in PromNight it gets through both reveals, the
// sponge, enough paint and a page turn, and taps the stage's next button.
#include <gtest/gtest.h>

#include "content/autoplay/AutoplayMakeup.h"
#include "engine/core/Engine.h"
#include "engine/core/runtime/Time.h"
#include "tests/stages/MakeupTestRig.h"

namespace {

class MakeupAutoplay : public MakeupTestRig::MakeupFixture {};

TEST_F(MakeupAutoplay, PlaysThroughTheRevealsToTheNextStage) {
    StartMakeup(eEnvironments::PromNight, 0, 0);
    AutoplayMakeup player;
    auto hook = engine::Engine::AddHook(
        engine::EnginePhase::Update, [&] { player.Tick(engine::Time::unscaledTime); }, 1000);
    bool left = Until([&] { return Level()->ActiveStage != eStages::Makeup; }, 60);
    hook.Release();
    ASSERT_TRUE(left);
    EXPECT_EQ(Unlocker::Instance()->RevealsShown(), 2);
    EXPECT_GE(Stage()->AppliedProductCount(), Vars().RequiredMakeupToNextButton);
    EXPECT_TRUE(Stage()->IsPageRotated());
}

}  // namespace
