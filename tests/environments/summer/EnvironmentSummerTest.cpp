// The summer level played through the harness: the greeting, the glass (it empties 1 s after landing,
// the drink sound and the shrinking together, height 0 at 1.75 s), the ring that takes no tap before
// 0.5 s after the glass is back, the doll riding under the ring's mover, and the delayed next button
// that ends the level.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/summer/EnvironmentSummer.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

TEST(Summer, TheGlassEmptiesThenTheRingCarriesTheDollAndTheNextButtonEndsTheLevel) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::Summer));
    double drinkedAt = -1, jumpedAt = -1, readyAt = -1;
    auto drinked = Lemonade::OnLemonadeDrinked.Subscribe([&] { drinkedAt = Now(); });
    auto jumped = RingController::OnJumpedToRing.Subscribe([&] { jumpedAt = Now(); });
    auto ready = LevelManager::OnStageReadyToPass.Subscribe([&] {
        if (readyAt < 0 && jumpedAt >= 0) readyAt = Now();
    });
    ASSERT_TRUE(p.PlayToEpisode());
    auto* summer = p.As<EnvironmentSummer>();
    ASSERT_NE(summer, nullptr);
    Lemonade* glass = summer->_lemonade.Get();
    RingController* ring = summer->_ring.Get();
    ASSERT_TRUE(glass && ring);

    ASSERT_TRUE(p.h.AdvanceUntil([&] { return glass->IsArmed(); }, 10)) << "the greeting never armed the glass";
    EXPECT_FALSE(ring->IsArmed());
    p.TapNode(*glass->GetNode());
    Node* mask = glass->_mask.Get();
    float full = mask->LocalScale().y;
    auto landed = [&] {
        return glass->GetNode()->Parent() == glass->_targetPos.Get() &&
               glm::length(glass->GetNode()->LocalPosition()) < 1e-5f;
    };
    ASSERT_TRUE(p.h.AdvanceUntil(landed, 3)) << "the glass never reached the doll";
    double landedAt = Now();
    auto* config = TulvoSDK::GameConfig::Instance();
    EXPECT_EQ(glass->GetNode()->Parent(), glass->_targetPos.Get());
    p.h.Advance(0.95);
    EXPECT_EQ(p.h.SoundCount("SFX_Summer_Drink"), 0);
    EXPECT_FLOAT_EQ(mask->LocalScale().y, full);
    p.h.Advance(0.1);  // 1.05 s after the landing
    EXPECT_EQ(p.h.SoundCount("SFX_Summer_Drink"), 1);
    EXPECT_LT(mask->LocalScale().y, full);
    p.h.Advance(1.7 - (Now() - landedAt));
    EXPECT_GT(mask->LocalScale().y, 0);
    p.h.Advance(0.1);  // 1.8 s after the landing
    EXPECT_FLOAT_EQ(mask->LocalScale().y, 0);

    ASSERT_TRUE(p.h.AdvanceUntil([&] { return drinkedAt >= 0; }, 10)) << "the glass never reported its drink";
    EXPECT_EQ(glass->GetNode()->Parent(), glass->_initialPos.Get());
    Node* ringStand = ring->GetNode()->Parent();
    p.h.Advance(0.4);
    EXPECT_FALSE(ring->IsArmed());
    p.TapNode(*ring->GetNode());  // too early: nothing happens
    EXPECT_FALSE(ring->IsBusy());
    EXPECT_EQ(ring->GetNode()->Parent(), ringStand);
    p.h.Advance(0.5 - (Now() - drinkedAt) + 0.05);
    EXPECT_TRUE(ring->IsArmed());
    p.TapNode(*ring->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return jumpedAt >= 0; }, 10)) << "the doll never got into the ring";
    auto* level = LevelManager::Instance();
    ASSERT_NE(level->ActiveDollBase(), nullptr);
    EXPECT_EQ(level->ActiveDollBase()->Parent(), ring->_mover->GetNode());

    ASSERT_TRUE(p.h.AdvanceUntil([&] { return readyAt >= 0; }, 10));
    EXPECT_NEAR(readyAt - jumpedAt, config->Game.EnvironmentStage.DelayToCompleteButton, 0.05);
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks(), (std::vector<std::string>{"episode", "stars", "capture", "completed"}));
}

}  // namespace
