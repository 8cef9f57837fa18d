// The kiss meter through the harness: the star trail and the bubbles around it, presses that do nothing
// before the meter and after the kiss, N presses to fill and one more to kiss (the meter hides at 0.5 s,
// the kiss at 1.25 s, the release at 1.75 s), the phone's notification DelayAfterKiss later, the phone
// and the next button; then, on a meter made from its template, the idle drain that stops at 0, the
// characters' lean by the fill (the boy through negative angles) and the sparkles' rates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/moves/EnvironmentMoves.h"
#include "content/moves/Finger.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/runtime/Time.h"
#include "environments/kiss/EnvironmentKissRobert.h"
#include "environments/kiss/TapToKissRobert.h"
#include "environments/phone/PubPhone.h"
#include "framework/managers/InputManager.h"
#include "tests/environments/EpisodePlay.h"
#include "tests/support/PlayMoves.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

float SignedZ(const Node& node) {
    float z = std::fmod(node.LocalEulerAngles().z, 360.0f);
    if (z > 180) z -= 360;
    if (z <= -180) z += 360;
    return z;
}

TEST(KissRobert, PressesFillTheMeterOneMoreKissesAndThePhoneEndsTheLevel) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::KissRobert));
    ASSERT_TRUE(p.PlayToEpisode());
    auto* kiss = p.As<EnvironmentKissRobert>();
    ASSERT_NE(kiss, nullptr);
    TapToKissRobert* meter = kiss->_tapToKissRobert.Get();
    const int n = meter->BlockCount();
    ASSERT_GE(n, 1);

    // The star trail 0.5 s after the first bubbles, the next bubbles 4.25 s after it; presses do nothing yet.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return kiss->_beforeStarsPopups->IsPlaying(); }, 3));
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] {
            PlayMove(p.h, moves::TapCentre());
            return !kiss->_beforeStarsPopups->IsPlaying();
        },
        30));
    double bubblesDone = Now();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return kiss->_starTrail->IsPlaying(); }, 2));
    EXPECT_NEAR(Now() - bubblesDone, 0.5, 0.04);
    double trailAt = Now();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return kiss->_afterStarsPopups->IsPlaying(); }, 6));
    EXPECT_NEAR(Now() - trailAt, 4.25, 0.04);
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] {
            if (meter->_isActive) return true;
            PlayMove(p.h, moves::TapCentre());
            return false;
        },
        30));
    EXPECT_EQ(meter->_index, 0) << "presses before the meter do nothing";
    EXPECT_TRUE(meter->_base->ActiveSelf());

    // N presses fill it; one more kisses.
    double kissedAt = -1;
    auto sub = TapToKissRobert::OnKissed.Subscribe([&] { kissedAt = Now(); });
    for (int i = 0; i < n; ++i) PlayMove(p.h, moves::TapCentre());
    EXPECT_EQ(meter->_index, n);
    EXPECT_FALSE(meter->_isDone) << "a full meter needs one more press";
    for (auto& block : meter->_progressBlocks) EXPECT_TRUE(block->ActiveSelf());
    p.h.Press(moves::DesignCentre());
    double pressedAt = Now();
    p.h.Release(moves::DesignCentre());
    EXPECT_TRUE(meter->_isDone);
    EXPECT_FALSE(meter->IsListening());
    p.h.Advance(0.45);
    EXPECT_FLOAT_EQ(meter->_base->LocalScale().x, 1);
    p.h.Advance(0.1);
    EXPECT_NE(meter->_base->LocalScale().x, 1) << "the meter shrinks away from 0.5 s";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return kissedAt >= 0; }, 2));
    EXPECT_NEAR(kissedAt - pressedAt, 1.25, 0.04);
    EXPECT_TRUE(meter->_isActive);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return !meter->_isActive; }, 2));
    EXPECT_NEAR(Now() - pressedAt, 1.75, 0.04);
    EXPECT_FALSE(meter->_base->ActiveSelf()) << "the meter has gone";
    for (int i = 0; i < 3; ++i) PlayMove(p.h, moves::TapCentre());
    EXPECT_EQ(meter->_index, n) << "presses after the kiss do nothing";

    // The notification DelayAfterKiss (1 s) after the kiss, the phone, then the next button.
    auto* notification = kiss->_pubPhoneNotification.Get();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return notification->IsArmed(); }, 3));
    EXPECT_NEAR(Now() - kissedAt, 1.0, 0.04);
    p.h.Advance(0.5);
    p.TapNode(*notification->GetNode());
    auto* phone = kiss->GetNode()->GetComponentInChildren<PubPhone>(true);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return phone->IsArmed(); }, 3));
    p.TapNode(*phone->GetNode());
    ASSERT_TRUE(p.FinishThroughNextButton(30));
    EXPECT_NE(std::find(p.Marks().begin(), p.Marks().end(), "completed"), p.Marks().end());
}

// The meter on a scene made from its template, outside a level; presses are raised on the input hub.
class KissMeter : public ::testing::Test {
protected:
    void SetUp() override {
        h.LoadScene("Main");
        root = engine::Templates::Instantiate("EnvironmentKissRobert", nullptr);
        meter = root->GetComponentInChildren<TapToKissRobert>();
        h.Frames(1);
        meter->ActivateTapToKiss();
        h.Frames(1);
    }
    void TearDown() override { engine::Engine::Destroy(root); }
    void PressOnce() { TulvoSDK::InputManager::OnInputDown.Raise(glm::vec2(0)); }

    GameHarness h;
    Node* root = nullptr;
    TapToKissRobert* meter = nullptr;
};

TEST_F(KissMeter, TheIdleMeterDrainsOneBlockPerThreeQuartersOfASecondDownToZero) {
    for (int i = 0; i < 3; ++i) PressOnce();
    EXPECT_EQ(meter->_index, 3);
    h.Advance(0.38);
    EXPECT_EQ(meter->_index, 3) << "the drain waits for the fill to end";
    h.Advance(0.05);
    EXPECT_EQ(meter->_index, 2);
    h.Advance(0.75);
    EXPECT_EQ(meter->_index, 1);
    h.Advance(0.75);
    EXPECT_EQ(meter->_index, 0);
    h.Advance(3);
    EXPECT_EQ(meter->_index, 0) << "never below 0";
    EXPECT_NEAR(meter->_currentValue, 0, 1e-4f);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(meter->_progressBlocks[static_cast<size_t>(i)]->ActiveSelf());
}

TEST_F(KissMeter, TheCharactersLeanByTheFillAndTheSparklesFollowIt) {
    Node* boy = meter->_boy.Get();
    Node* doll = meter->_doll.Get();
    glm::vec2 boyStart = meter->InitialBoyPosRot, dollStart = meter->InitialDollPosRot;
    float boyMarkerX = meter->_boyTargetPos->LocalPosition().x, dollMarkerX = meter->_dollTargetPos->LocalPosition().x;
    ASSERT_NEAR(meter->_boyTargetPos->LocalEulerAngles().z, -10, 1e-3f) << "the marker at 350 degrees";
    for (float t : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(t);
        meter->_currentValue = t;  // no block filled: nothing drains
        h.Frames(1);
        EXPECT_NEAR(boy->LocalPosition().x, boyStart.x + (boyMarkerX - boyStart.x) * t, 1e-4f);
        EXPECT_NEAR(doll->LocalPosition().x, dollStart.x + (dollMarkerX - dollStart.x) * t, 1e-4f);
        EXPECT_NEAR(SignedZ(*boy), -10 * t, 1e-3f) << "the boy turns through negative angles";
        EXPECT_NEAR(SignedZ(*doll), 10 * t, 1e-3f);
    }
    meter->_currentValue = 0;
    for (size_t i = 0; i < meter->_particleSystems.size(); ++i)
        EXPECT_FLOAT_EQ(meter->_particleSystems[i]->rateOverTime, 0) << "nothing at 0 blocks";
    for (int i = 0; i < meter->BlockCount(); ++i) PressOnce();
    for (size_t i = 0; i < meter->_particleSystems.size(); ++i)
        EXPECT_FLOAT_EQ(meter->_particleSystems[i]->rateOverTime, meter->_initialEmissions[i]) << "authored at N";
    EXPECT_GT(meter->_initialEmissions[0], 0);
}

}  // namespace
