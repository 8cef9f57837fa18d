// The vet played through the harness: the scale that shows "00.00" and takes no tap before the dog has
// landed on it, the weighing's count, the vaccine armed 1.25 jumps after the walk back, and the star
// next button that ends the level with the reward and the capture, with no screen-space button.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/PlaceholderNextButton.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/runtime/Time.h"
#include "environments/vet/EnvironmentVet.h"
#include "environments/vet/VetVaccine.h"
#include "environments/vet/VetWeighter.h"
#include "framework/config/GameConfig.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "stages/selection/DogWof.h"
#include "tests/environments/EpisodePlay.h"

namespace {

double Now() { return engine::Time::time; }

TEST(Vet, TheDogIsWeighedOnTheScaleThenVaccinatedAndTheStarButtonEndsTheLevel) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::Vet));
    int weighed = 0;
    auto sub = VetWeighter::OnWeighted.Subscribe([&] { ++weighed; });
    EnvironmentVet* vet = nullptr;
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] {
            if (p.Environment() && p.Environment()->GetNode()->ActiveInHierarchy()) vet = p.As<EnvironmentVet>();
            auto* level = LevelManager::Instance();
            if (!vet && level->ActiveStage == eStages::DogDressing && !level->IsInputLocked && !level->IsHandBusy)
                p.h.Key(engine::KeyCode::T);
            return vet && vet->HasDogArrived();
        },
        60));
    VetWeighter* scale = vet->_weightInteraction.Get();
    VetVaccine* vaccine = vet->_vaccineInteraction.Get();
    ASSERT_TRUE(scale && vaccine);
    EXPECT_EQ(scale->_weightText->GetText(), "00.00");
    EXPECT_FALSE(vaccine->_base->ActiveSelf());

    // The scale takes no tap while the dog is still on its way to it.
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] { return !vet->_popupsBeforeWeight->IsPlaying() && vet->_popupsBeforeWeight->OpenedCount() > 0; }, 30));
    p.h.Frames(3);
    EXPECT_FALSE(scale->IsArmed());
    p.TapNode(*scale->GetNode());
    p.h.Frames(2);
    EXPECT_EQ(scale->Steps(), 0);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return scale->IsArmed(); }, 5));
    EXPECT_GT(vet->_dogWof->BarkCount(), 0);

    // A weight of exactly 10 from 6: 9 to 20 steps, ending in [10.00, 10.50].
    TulvoSDK::GameConfig::Instance()->Environments.Vet.WeightRange = {10, 10};
    p.TapNode(*scale->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return weighed > 0; }, 10));
    EXPECT_GE(scale->Steps(), 9);
    EXPECT_LE(scale->Steps(), 20);
    float shown = std::stof(scale->_weightText->GetText());
    EXPECT_GE(shown, 10.0f);
    EXPECT_LE(shown, 10.5f);

    // The walk back starts when the bubbles after the weighing close; the vaccine 1.25 jumps later.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return vet->_popupsAfterWeight->IsPlaying(); }, 5));
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return !vet->_popupsAfterWeight->IsPlaying(); }, 30));
    const double backAt = Now();
    const float jump = TulvoSDK::GameConfig::Instance()->Environments.Vet.DogJumpTween.Duration;
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return vaccine->IsArmed(); }, 5));
    EXPECT_NEAR(Now() - backAt, 1.25 * jump, 0.04);
    EXPECT_TRUE(vaccine->_base->ActiveSelf());
    p.TapNode(*vaccine->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return p.NextButtonOpen(); }, 30));
    auto* standIn = engine::SceneManager::FindObjectOfType<PlaceholderNextButton>(true);
    ASSERT_TRUE(standIn && standIn->Button);
    EXPECT_FALSE(standIn->Button->GetNode()->ActiveInHierarchy()) << "the stand-in stays away";
    ASSERT_TRUE(p.FinishThroughNextButton(30));
    std::vector<std::string> marks = p.Marks();
    std::erase(marks, "episode");
    EXPECT_EQ(marks, (std::vector<std::string>{"stars", "capture", "completed"}));
}

}  // namespace
