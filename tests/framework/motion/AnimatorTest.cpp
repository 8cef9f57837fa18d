/*
 * Checks animators that run a tween on a node: pausing and restarting, the game reset, a start
 * time within the tween, and a missing target. Fields are set inside a BuildScope because the
 * animation starts by itself once the object wakes, and later changes could come too late.
 * Progress is read from the node's scale after time has moved.
 */
#include "framework/managers/GameManager.h"
#include "framework/motion/Scaler.h"
#include "framework/motion/SpriteColorChanger.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class AnimatorTest : public FrameworkTest {
protected:
    // Makes a scaler that goes from scale 1 to 2 in 1 s. The preset id is what the game reset goes
    // by when it decides whether to stop the tween.
    Scaler* MakeScaler(int presetId) {
        BuildScope scope;
        auto* scaler = Node::Create("Pulse")->AddComponent<Scaler>();
        scaler->FinalScale = glm::vec3(2);
        scaler->Duration = 1;
        scaler->LoopCount = -1;
        scaler->UsePresetTweenID = true;
        scaler->PresetTweenID = presetId;
        return scaler;
    }
};

TEST_F(AnimatorTest, AnAnimatorRunsPausesAndRestarts) {
    BuildManagers();
    auto* scaler = MakeScaler(TweenIDsBase::Default);
    Engine::Advance(0.5);
    float half = scaler->GetNode()->LocalScale().x;
    // Halfway from 1 to 2 is 1.5 for a linear tween; the range allows for easing.
    EXPECT_GT(half, 1.2f);
    EXPECT_LT(half, 1.8f);
    scaler->PauseAnimation();
    Engine::Advance(0.3);
    EXPECT_FLOAT_EQ(scaler->GetNode()->LocalScale().x, half);
    scaler->ContinueAnimation();
    Engine::Advance(0.1);
    EXPECT_GT(scaler->GetNode()->LocalScale().x, half);
    scaler->RestartAnimation();
    // No time has passed since the restart, so the call itself must put the scale back.
    EXPECT_FLOAT_EQ(scaler->GetNode()->LocalScale().x, 1);  // back at the kept scale
    EXPECT_TRUE(scaler->m_IsPlaying);
}

TEST_F(AnimatorTest, TheGameResetSparesTheProtectedIds) {
    auto m = BuildManagers();
    // True means that the game reset stops the animation and puts the scale back to 1; false means
    // that it plays on.
    struct Case {
        int id;
        bool reset;
    };
    for (auto c : std::vector<Case>{
             {TweenIDsBase::Default, true}, {TweenIDsBase::NoKillOnReset, false}, {TweenIDsBase::RateUsRays, false}}) {
        auto* scaler = MakeScaler(c.id);
        // Moves the scale away from 1 first, so that finding 1 afterwards can only be the work of
        // the reset.
        Engine::Advance(0.5);
        m.gameManager->ResetGame();
        EXPECT_EQ(scaler->GetNode()->LocalScale().x == 1.0f, c.reset) << c.id;
        EXPECT_EQ(scaler->m_IsPlaying, !c.reset) << c.id;
        Engine::Destroy(scaler->GetNode());
    }
}

TEST_F(AnimatorTest, AStartTimeStrictlyInsideJumpsIntoTheTween) {
    // 0 and 1 are the ends and don't count as inside, so the tween begins at scale 1. With 0.5 a
    // linear tween to 3 stands at 1 + 0.5 * 2 = 2 straight away, above the 1.5 tested after a
    // single step.
    for (auto [start, expectMoved] : std::vector<std::pair<float, bool>>{{0.0f, false}, {1.0f, false}, {0.5f, true}}) {
        Scaler* scaler = nullptr;
        {
            BuildScope scope;
            scaler = Node::Create("Pulse")->AddComponent<Scaler>();
            scaler->FinalScale = glm::vec3(3);
            scaler->Ease = Ease::Linear;
            scaler->StartTime = start;
            scaler->LoopCount = 0;
        }
        Engine::Step();
        EXPECT_EQ(scaler->GetNode()->LocalScale().x > 1.5f, expectMoved) << start;
    }
}

TEST_F(AnimatorTest, AColourChangerWithoutATargetLogsAndKeepsItsTween) {
    SpriteColorChanger* changer = nullptr;
    {
        BuildScope scope;
        changer = Node::Create("Nothing")->AddComponent<SpriteColorChanger>();
        // Leaves the explicit StartAnimation below as the call that meets the missing target.
        changer->PlayOnEnable = false;
    }
    changer->StartAnimation();
    EXPECT_TRUE(Log::Contains("ColorChanger does not have valid target for changing color."));
    EXPECT_FALSE(changer->Tween.IsActive());
}

}  // namespace
