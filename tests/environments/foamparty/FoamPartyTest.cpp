// The foam party through the harness: the machine that takes no tap while the bubbles play, the foam
// and its pictures, Jack 3.5 s after the foam, the DJ knob's half unit before the next button and the
// completed screen; then, on a party made from its template, the dance's bounds and speed by k, the
// bounce that keeps turning for any sign of the rest height, and the sway seen on screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/BoxCollider.h"
#include "environments/foamparty/EnvironmentFoamParty.h"
#include "environments/foamparty/FoamPartyFoamMachine.h"
#include "environments/prom/PromSpeedController.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

// Where a finger lands for the drag plane's hit at world x (the plane is what the slider's ray meets).
glm::vec2 ScreenAtX(const GameHarness& h, const Node& knob, float x) {
    glm::vec3 at = knob.Position();
    const Node* plane = knob.Parent()->Parent()->FindChild("DJ Drag Plane");
    Node* probe = Node::Create("probe");
    probe->SetPosition({x, at.y, plane->Position().z - 0.05f});
    probe->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.01f));
    glm::vec2 screen = h.ScreenPointOf(*probe);
    engine::Engine::DestroyImmediate(probe);
    return screen;
}

TEST(FoamParty, TheFoamStartsTheDanceJackFollowsAndTheKnobEndsTheLevel) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::FoamParty));
    ASSERT_TRUE(p.PlayToEpisode());
    auto* party = p.As<EnvironmentFoamParty>();
    ASSERT_NE(party, nullptr);
    FoamPartyFoamMachine* machine = party->_foamInteraction.Get();
    double foamAt = -1;
    auto sub = FoamPartyFoamMachine::OnFoamPlayed.Subscribe([&] { foamAt = Now(); });

    // The machine takes no tap while the bubbles play and the boy walks in.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return party->_beforeBoyPopups->IsPlaying(); }, 3));
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] {
            if (!machine->IsArmed()) p.TapNode(*machine->GetNode());
            return machine->IsArmed() || foamAt >= 0;
        },
        30));
    EXPECT_LT(foamAt, 0) << "tapped before it was armed";
    EXPECT_FALSE(party->_afterBoyPopups->IsPlaying()) << "armed once the boy's bubbles have closed";
    EXPECT_NEAR(glm::length(party->_boyMover->GetNode()->LocalPosition() - party->_boyTargetPos->LocalPosition()), 0,
                1e-4f);

    p.TapNode(*machine->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return foamAt >= 0; }, 1));
    EXPECT_TRUE(party->_isJackActive);
    EXPECT_TRUE(party->_afterFoamPopups->IsPlaying());
    for (auto& foam : machine->_foams) EXPECT_TRUE(foam->IsPlaying());
    p.h.Advance(0.95);
    EXPECT_FLOAT_EQ(machine->_foamSprites[0]->GetColor().a, 0) << "the pictures wait 1 s";
    p.h.Advance(1.1);
    for (auto& sprite : machine->_foamSprites) EXPECT_FLOAT_EQ(sprite->GetColor().a, 1) << "faded in by 2 s";

    // Jack at 3.5 s, not 3.4.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return party->_jack->ActiveSelf(); }, 3));
    EXPECT_NEAR(Now() - foamAt, 3.5, 0.02);

    // Half a unit of drag asks for nothing; more brings the next button 1 s later.
    Node* knob = party->_jackTop.Get();
    auto* slider = knob->GetComponent<PromSpeedController>();
    float start = knob->Position().x;
    slider->DragTo(ScreenAtX(p.h, *knob, start + 0.25f));
    slider->DragTo(ScreenAtX(p.h, *knob, start + 0.49f));  // half a unit, short of the ray's rounding
    EXPECT_NEAR(slider->_dragAmount, 0.49f, 0.005f);
    p.h.Advance(1.5);
    EXPECT_FALSE(slider->_isMouseDown);
    EXPECT_FALSE(p.NextButtonOpen()) << "the party never asks by itself";
    slider->DragTo(ScreenAtX(p.h, *knob, start + 0.8f));
    double dragged = Now();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return p.NextButtonOpen(); }, 3));
    EXPECT_NEAR(Now() - dragged, 1.0, 0.05);
    ASSERT_TRUE(p.FinishThroughNextButton(30));
    EXPECT_NE(std::find(p.Marks().begin(), p.Marks().end(), "completed"), p.Marks().end());
}

// The dance on a party made from its template, outside a level.
class FoamDance : public ::testing::Test {
protected:
    void SetUp() override {
        h.LoadScene("Main");
        root = engine::Templates::Instantiate("EnvironmentFoamParty", nullptr);
        party = root->GetComponent<EnvironmentFoamParty>();
        knob = party->_jackTop.Get();
        h.Frames(1);
    }
    void TearDown() override { engine::Engine::Destroy(root); }
    void SetK(float k) { knob->SetLocalPosition({k, 0, knob->LocalPosition().z}); }

    GameHarness h;
    Node* root = nullptr;
    EnvironmentFoamParty* party = nullptr;
    Node* knob = nullptr;
};

TEST_F(FoamDance, TheSwayBoundAndTheSpeedFollowTheKnob) {
    party->_speed = 6;
    party->_xRotMax = 12;
    party->_startOffset = 1.5f;
    struct Row {
        float k, xRotMax, speed, emission;
    };
    for (Row row : {Row{0, 0, 4.5f, 0.25f}, Row{3, 6, 7.5f, 0.85f}, Row{-3, -6, 1.5f, 0},
                    Row{-12, -24, 0.05f, 0}}) {  // the speed keeps its floor, the lights emit nothing
        SCOPED_TRACE(row.k);
        SetK(row.k);
        EXPECT_NEAR(party->xRotMax(), row.xRotMax, 1e-4f);
        EXPECT_NEAR(party->speed(), row.speed, 1e-4f);
        party->_isLocked = false;
        party->_isJackActive = true;
        h.Frames(1);
        party->_isJackActive = false;
        EXPECT_NEAR(party->_particleSystems[0]->rateOverTime, party->_initialEmissions[0] * row.emission, 1e-3f);
    }
}

TEST_F(FoamDance, TheBounceKeepsTurningForAnyRestHeightAndTheSwayShowsOnScreen) {
    for (float rest : {0.0f, 0.4f, -0.5f}) {
        SCOPED_TRACE(rest);
        party->_initialPoses.clear();
        party->_isJackActive = false;
        party->_boyCharacter->SetLocalPosition({0, rest, 0});
        SetK(2.2f);
        FoamPartyFoamMachine::OnFoamPlayed.Raise();
        ASSERT_FLOAT_EQ(party->RestHeight(), rest);
        h.Advance(20);
        int turnsUp = 0, turnsDown = 0;
        bool rising = party->_isIncreasingYPos, swaying = party->_isIncreasing;
        int swayTurns = 0;
        float tilt = 0;
        for (int f = 0; f < 60 * 10; ++f) {
            h.Frames(1);
            if (party->_isIncreasingYPos != rising) (rising ? turnsDown : turnsUp)++;
            if (party->_isIncreasing != swaying) ++swayTurns;
            rising = party->_isIncreasingYPos;
            swaying = party->_isIncreasing;
            EXPECT_GE(party->yPos, rest - 0.02f * std::abs(rest) - 1e-4f);
            EXPECT_LE(party->yPos, party->BounceTop() + 1e-4f);
            EXPECT_FLOAT_EQ(party->_boyCharacter->LocalPosition().y, party->yPos * 0.6f);
            // The boy's look leans in the screen's plane: the cameras look along z.
            glm::vec3 up = party->_boyCharacter->Child(0)->Rotation() * glm::vec3(0, 1, 0);
            EXPECT_NEAR(up.z, 0, 1e-4f);
            tilt = std::max(tilt, std::abs(up.x));
        }
        EXPECT_GE(turnsUp, 2) << "it rises again from the rest height";
        EXPECT_GE(turnsDown, 2);
        EXPECT_GE(swayTurns, 1);
        EXPECT_GT(tilt, 0.05f);
    }
}

}  // namespace
