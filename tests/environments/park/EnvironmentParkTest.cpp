// The park level played through the harness, with its two dog paths and with one: the dog rides the
// walker from the episode start; after each path end it stands at the start of its next path (1, 0, 1
// with two; 0, 0, 0 with one) and waits 2 s; the happy bubbles open once, and the next button comes
// 1 s after they close; the duck is mirrored only while its x grows.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/anim/SplineFollower.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/park/EnvironmentPark.h"
#include "environments/park/EnvironmentParkDogWalk.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

void PlayThreePathEnds(int pathCount) {
    SCOPED_TRACE(std::to_string(pathCount) + " path(s)");
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::Park));
    double readyAt = -1;
    int readyCount = 0;
    auto ready = LevelManager::OnStageReadyToPass.Subscribe([&] {
        if (p.As<EnvironmentPark>() && ++readyCount == 1) readyAt = Now();
    });
    ASSERT_TRUE(p.PlayToEpisode());
    auto* park = p.As<EnvironmentPark>();
    ASSERT_NE(park, nullptr);
    EnvironmentParkDogWalk* walk = park->_environmentPark.Get();
    ASSERT_NE(walk, nullptr);
    ASSERT_GE(walk->_paths.size(), 2u);
    walk->_paths.resize(static_cast<size_t>(pathCount));  // before the first walk starts
    engine::SplineFollower* follower = walk->_splineFollower.Get();
    Node* walker = follower->GetNode();
    Node* dog = LevelManager::Instance()->ActiveDogBase();
    ASSERT_NE(dog, nullptr) << "the park level has a dog";
    EXPECT_EQ(dog->Parent(), walk->_rotator->GetNode());
    EXPECT_EQ(walker->LocalPosition(), walk->_paths[0].front()) << "the first path starts where the dog sits";

    // The duck, a frame at a time, until the dog has ended its first path.
    engine::SpriteRenderer* duck = park->_duck.Get();
    int ends = 0;
    auto end = follower->OnEndReached.Subscribe([&] { ++ends; });
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return walk->IsWalking(); }, 10)) << "the walk never started";
    float duckX = duck->GetNode()->Position().x;
    Node* happy = park->_popupLooksHappy->GetNode()->Child(0);
    bool happyOpened = false;
    double happyClosedAt = -1;
    int happyOpenings = 0;
    auto watchHappy = [&] {
        bool open = happy->ActiveSelf();
        if (open && !happyOpened) ++happyOpenings;
        if (!open && happyOpened) happyClosedAt = Now();
        happyOpened = open;
    };

    const std::vector<int> expected = pathCount == 2 ? std::vector<int>{1, 0, 1} : std::vector<int>{0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("path end " + std::to_string(k + 1));
        duckX = duck->GetNode()->Position().x;  // compared frame by frame from here
        for (int f = 0; f < 60 * 20 && ends == k; ++f) {
            p.h.Frames(1);
            watchHappy();
            float x = duck->GetNode()->Position().x;
            if (x != duckX) {
                EXPECT_EQ(duck->FlipX(), x > duckX) << "the duck faces the way it swims";
            }
            duckX = x;
        }
        ASSERT_EQ(ends, k + 1);
        double endedAt = Now();
        p.h.Frames(1);  // from the frame after the end
        int path = expected[static_cast<size_t>(k)];
        EXPECT_EQ(walk->CurrentPath(), path);
        glm::vec3 start = walk->_paths[static_cast<size_t>(path)].front();
        EXPECT_LT(glm::length(walker->LocalPosition() - start), 1e-4f);
        glm::vec3 standing = dog->Position();
        while (Now() - endedAt < 1.95) {
            p.h.Frames(1);
            watchHappy();
            ASSERT_LT(glm::length(dog->Position() - standing), 1e-5f) << "the dog moved before its 2 s were up";
        }
        p.h.Advance(0.1);
        watchHappy();
        EXPECT_GT(glm::length(dog->Position() - standing), 1e-3f) << "the next walk did not start";
    }
    EXPECT_EQ(happyOpenings, 1);
    ASSERT_GE(happyClosedAt, 0);
    EXPECT_EQ(readyCount, 1);
    EXPECT_NEAR(readyAt - happyClosedAt, 1.0, 0.05);
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks(), (std::vector<std::string>{"episode", "stars", "capture", "completed"}));
}

TEST(Park, TheDogWalksItsTwoPathsInTurnAndRestsAtEachEnd) { PlayThreePathEnds(2); }

TEST(Park, WithOnePathTheDogWalksItAgainAndAgain) { PlayThreePathEnds(1); }

// Mended gaps: a walk without paths and a park without a dog still reach the next button.
TEST(Park, WithoutPathsOrWithoutADogTheLevelStillEndsThroughItsNextButton) {
    enum class Gap { NoPaths, NoDog };
    for (Gap gap : {Gap::NoPaths, Gap::NoDog}) {
        SCOPED_TRACE(gap == Gap::NoPaths ? "no paths" : "no dog");
        EpisodePlay p;
        ASSERT_TRUE(p.Start(eEnvironments::Park));
        // Before the walk hears the episode start: this test subscribed first.
        auto early = EnvironmentBase::OnEnvironmentActions.Subscribe([&] {
            auto* park = p.As<EnvironmentPark>();
            if (!park) return;
            if (gap == Gap::NoPaths) park->_environmentPark->_paths.clear();
            if (gap == Gap::NoDog) LevelManager::Instance()->SetActiveDogBase(nullptr);
        });
        ASSERT_TRUE(p.PlayToEpisode());
        ASSERT_TRUE(p.FinishThroughNextButton(40));
        EXPECT_EQ(p.Marks(), (std::vector<std::string>{"episode", "stars", "capture", "completed"}));
        EXPECT_TRUE(p.h.LogContains(gap == Gap::NoPaths ? "no paths to walk" : "no dog in this level"));
    }
}

}  // namespace
