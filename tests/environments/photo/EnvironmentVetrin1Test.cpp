// The second concert stage in a fixture (no level names it): the lights come on half a second into the
// episode, the two sets alternate, the stage flash peaks at 0.6 and holds, and the game reset puts
// every light out for good.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/photo/EnvironmentVetrin1.h"
#include "framework/managers/GameManagerBase.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "tests/support/GameHarness.h"

using engine::Node;

namespace {

class Vetrin1 : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::SetInt("HighScoreLevel", 2);  // a returning player: no level is built on entering Main
        h.LoadScene("Main");
        Build();
        DollMoveToEnvironment::OnDollMovedToEnvironment.Raise(false);
        h.Advance(1.0);  // Game.EnvironmentStage.DelayAutoInteraction: the episode starts
    }
    void Build() {
        engine::BuildScope scope;  // wired first, then woken, as a template builder does
        root = Node::Create("Vetrin1");
        auto make = [this](const char* name) {
            Node* n = Node::Create(name, root);
            n->SetActive(false);
            return n;
        };
        stage = root->AddComponent<EnvironmentVetrin1>();
        stage->_sparkles = make("Sparkles");
        stage->_environmentLight = make("Environment Light");
        stage->_lightSet1 = make("Light Set 1");
        stage->_lightSet2 = make("Light Set 2");
        stage->_blinkPeriod = 0.4f;
        flash = Node::Create("Flash", root)->AddComponent<engine::SpriteRenderer>();
        flash->SetAlpha(0);
        stage->_spriteRenderer = flash;
        stage->_flashOpenTween = {0.1f, engine::Ease::Linear};
        stage->_flashCloseTween = {0.2f, engine::Ease::Linear};
    }
    bool On(const engine::Handle<Node>& n) const { return n && n->ActiveSelf(); }

    GameHarness h;
    Node* root = nullptr;
    EnvironmentVetrin1* stage = nullptr;
    engine::SpriteRenderer* flash = nullptr;
};

TEST_F(Vetrin1, LightsComeOnHalfASecondInAndTheSetsAlternate) {
    h.Advance(0.4);
    EXPECT_FALSE(On(stage->_sparkles));
    h.Advance(0.15);  // 0.55 s into the episode
    EXPECT_TRUE(On(stage->_sparkles));
    EXPECT_TRUE(On(stage->_environmentLight));
    EXPECT_FALSE(On(stage->_lightSet1));
    EXPECT_TRUE(On(stage->_lightSet2));
    h.Advance(0.4);
    EXPECT_TRUE(On(stage->_lightSet1));
    EXPECT_FALSE(On(stage->_lightSet2));
    h.Advance(0.4);
    EXPECT_FALSE(On(stage->_lightSet1));
    EXPECT_TRUE(On(stage->_lightSet2));
}

TEST_F(Vetrin1, TheFlashPeaksAtSixTenthsHoldsAndFadesOut) {
    h.Advance(0.5 + 1.0);  // the lights, then the flash starts
    EXPECT_LT(flash->GetAlpha(), 0.05f);
    h.Advance(0.1);  // open tween done
    EXPECT_NEAR(flash->GetAlpha(), 0.6f, 0.02f);
    h.Advance(0.04);  // within the 0.05 s hold
    EXPECT_NEAR(flash->GetAlpha(), 0.6f, 0.02f);
    h.Advance(0.1);  // half-way through the close
    EXPECT_GT(flash->GetAlpha(), 0.1f);
    EXPECT_LT(flash->GetAlpha(), 0.5f);
    h.Advance(0.2);
    EXPECT_NEAR(flash->GetAlpha(), 0.0f, 1e-3f);
}

TEST_F(Vetrin1, TheGameResetPutsEveryLightOutAndEndsTheBlinking) {
    h.Advance(0.5 + 0.6);  // the lights are on, the sets in their second half-cycle
    ASSERT_TRUE(stage->IsBlinking());
    TulvoSDK::GameManagerBase::OnGameReset.Raise();
    for (auto* n : {&stage->_sparkles, &stage->_environmentLight, &stage->_lightSet1, &stage->_lightSet2})
        EXPECT_FALSE(On(*n));
    h.Advance(1.0);  // the half-cycle that was waiting wakes up and must not light a set again
    EXPECT_FALSE(On(stage->_lightSet1));
    EXPECT_FALSE(On(stage->_lightSet2));
    EXPECT_FALSE(stage->IsBlinking());
}

}  // namespace
