// The two photo shoot levels played through the harness: the frame square's first move goes to patrol
// point 1; a tap mid-move freezes it until the flash's peak, where the photo camera takes its place;
// the likes count in whole numbers up to "500"; the next button follows the photo, and in the
// stage-light shoot the light groups keep taking turns under it.
#include <gtest/gtest.h>

#include <cctype>
#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/photo/EnvironmentVetrin.h"
#include "environments/photo/PhotoInteraction.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

bool IsWholeNumber(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

void PlayPhotoShoot(eEnvironments environment) {
    SCOPED_TRACE(EnumName(environment));
    EpisodePlay p;
    ASSERT_TRUE(p.Start(environment));
    double capturedAt = -1, readyAt = -1, peakAt = -1;
    auto captured = PhotoInteraction::OnPhotoCaptured.Subscribe([&] { capturedAt = Now(); });
    auto ready = LevelManager::OnStageReadyToPass.Subscribe([&] {
        if (capturedAt >= 0 && readyAt < 0) readyAt = Now();
    });
    ASSERT_TRUE(p.PlayToEpisode());
    auto* photo = p.Environment()->GetNode()->GetComponentInChildren<PhotoInteraction>();
    ASSERT_NE(photo, nullptr);
    Node* square = photo->_recSquare.Get();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return photo->IsArmed(); }, 3));

    // The first move: to patrol point 1 (a fresh patrol skips the point the square starts on).
    glm::vec3 first = photo->_targetPositions[1]->Position();
    glm::vec3 from = square->Position();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return square->Position() != from; }, 3));
    glm::vec3 heading = square->Position() - from;
    EXPECT_GT(glm::dot(heading, first - from), 0) << "the square heads for point 1";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return glm::length(square->Position() - first) < 1e-4f; }, 5));

    // Mid-way through the next move, a tap: the square stays put until the flash's peak.
    glm::vec3 second = photo->_targetPositions[2 % photo->_targetPositions.size()]->Position();
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] { return glm::length(square->Position() - first) > 0.3f * glm::length(second - first); }, 5));
    Node* camera = photo->_photoCamera.Get();
    float cameraY = camera->Position().y;
    glm::vec3 atTap, atPeak;
    auto peak = TransitionController::OnFlashAppeared.Subscribe([&] {
        peakAt = Now();
        atPeak = square->Position();
    });
    p.TapNode(*photo->GetNode());
    atTap = square->Position();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return peakAt >= 0; }, 3)) << "the flash never peaked";
    EXPECT_EQ(atPeak, atTap);
    EXPECT_NEAR(camera->Position().x, atTap.x, 1e-4f);
    EXPECT_NEAR(camera->Position().z, atTap.z, 1e-4f);
    EXPECT_NEAR(camera->Position().y, cameraY, 1e-4f);
    EXPECT_TRUE(camera->ActiveSelf());
    EXPECT_TRUE(photo->_photoRenderer->ActiveSelf());
    EXPECT_FALSE(square->ActiveSelf());

    // The likes at 0, 2 and 4 s: whole numbers, rising, ending at 500.
    auto likes = [&] { return photo->_likeCount->GetText(); };
    EXPECT_EQ(likes(), "0");
    p.h.Advance(2.0 - (Now() - peakAt));
    std::string mid = likes();
    EXPECT_TRUE(IsWholeNumber(mid)) << mid;
    EXPECT_GT(std::stoi(mid), 0);
    EXPECT_LT(std::stoi(mid), 500);
    p.h.Advance(4.0 - (Now() - peakAt) + 0.02);
    EXPECT_EQ(likes(), "500");
    ASSERT_GE(capturedAt, 0);

    auto* config = TulvoSDK::GameConfig::Instance();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return p.NextButtonOpen(); }, 5));
    EXPECT_NEAR(readyAt - capturedAt, config->Game.EnvironmentStage.DelayToCompleteButton, 0.05);
    if (auto* vetrin = p.As<EnvironmentVetrin>()) {
        int group = vetrin->ActiveLightGroup();
        EXPECT_GE(group, 0);
        EXPECT_TRUE(p.h.AdvanceUntil([&] { return vetrin->ActiveLightGroup() != group; }, 2))
            << "the lights stopped under the next button";
    }
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks(), (std::vector<std::string>{"episode", "stars", "capture", "completed"}));
}

TEST(PhotoShoot, StageLightShoot) { PlayPhotoShoot(eEnvironments::Vetrin); }

TEST(PhotoShoot, StreamerPhotoBehavesTheSameWithoutLights) { PlayPhotoShoot(eEnvironments::StreamerPhoto); }

// Mended gaps: no patrol points and no light groups leave the square and the lights still, with a
// line each, and the shot still ends the level.
TEST(PhotoShoot, WithoutPatrolPointsOrLightGroupsNothingCyclesAndTheShotStillWorks) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::Vetrin));
    auto early = EnvironmentBase::OnEnvironmentActions.Subscribe([&] {  // before the photo and lights hear it
        if (auto* vetrin = p.As<EnvironmentVetrin>()) {
            vetrin->_lightGroups.clear();
            vetrin->GetNode()->GetComponentInChildren<PhotoInteraction>()->_targetPositions.clear();
        }
    });
    ASSERT_TRUE(p.PlayToEpisode());
    auto* photo = p.Environment()->GetNode()->GetComponentInChildren<PhotoInteraction>();
    glm::vec3 still = photo->_recSquare->Position();
    p.h.Advance(3);
    EXPECT_EQ(photo->_recSquare->Position(), still);
    EXPECT_TRUE(p.h.LogContains("no patrol points"));
    EXPECT_TRUE(p.h.LogContains("no light groups"));
    p.TapNode(*photo->GetNode());
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks(), (std::vector<std::string>{"episode", "stars", "capture", "completed"}));
}

}  // namespace
