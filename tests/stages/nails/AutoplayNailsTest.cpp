// The scripted player's salon moves, through the input layer only: from the armed table to the
// environment's completion.
#include <gtest/gtest.h>

#include <algorithm>

#include "content/autoplay/AutoplayNails.h"
#include "content/salon/NailSalonContent.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/core/runtime/Time.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/cameras/Camera.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/MenuManagerBase.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/nails/EnvironmentNailSalon.h"
#include "stages/nails/NailSalonHand.h"
#include "tests/support/GameHarness.h"

namespace {

// A returning player's Main (no level is built on entering it) with the salon built under the camera.
engine::Node* SalonInMain(GameHarness& harness) {
    engine::Prefs::SetInt("HighScoreLevel", 2);
    harness.LoadScene("Main");
    LevelManager::Instance()->ActiveEnvironmentType = eEnvironments::NailSalon;
    NailSalonContent::Register();
    engine::Node* root = engine::Templates::Instantiate(NailSalonContent::TemplateName);
    glm::vec3 c = engine::Camera::Main()->GetNode()->Position();
    root->SetPosition({c.x, c.y, 0});
    return root;
}

}  // namespace

TEST(AutoplayNails, PlaysTheSalonToItsCompletion) {
    GameHarness harness;
    engine::Node* root = SalonInMain(harness);
    int ready = 0;
    auto sub = LevelManager::OnStageReadyToPass.Subscribe([&] { ++ready; });
    DollMoveToEnvironment::OnDollMovedToEnvironment.Raise(false);

    AutoplayNails player;
    bool done = harness.AdvanceUntil(
        [&] {
            player.Tick(engine::Time::unscaledTime);
            return ready > 0;
        },
        90);
    ASSERT_TRUE(done);
    EXPECT_EQ(root->GetComponentInChildren<NailSalonHand>(true)->PlacedCount(), 5);
    for (const char* move : {"autoplay: tap the salon table", "autoplay: use ", "autoplay: nail design ",
                             "autoplay: tap the salon's completion button", "autoplay: tap the salon's camera button"})
        EXPECT_TRUE(harness.LogContains(move)) << move;
    EXPECT_EQ(harness.LogCount("autoplay: nail design "), 5);
    // Once the count is over the salon waits for a next button nobody taps here: that is no stall.
    bool busy = true;
    harness.AdvanceUntil(
        [&] {
            busy = player.Tick(engine::Time::unscaledTime);
            return false;
        },
        AutoplayNails::GiveUpAfter + 3);
    EXPECT_FALSE(busy);
    EXPECT_FALSE(harness.LogContains("handed back"));
}

// A salon whose design scene lost its hand or that has no design scene at all: the player hands it
// back with a line instead of reaching into what is not there.
TEST(AutoplayNails, ASalonMissingItsNodesIsHandedBack) {
    for (const char* missing : {"Customer Hand", "Design Scene"}) {
        GameHarness harness;
        engine::Node* root = SalonInMain(harness);
        engine::Node* gone = root->FindDeep(missing);
        ASSERT_NE(gone, nullptr) << missing;
        engine::Engine::DestroyImmediate(gone);
        DollMoveToEnvironment::OnDollMovedToEnvironment.Raise(false);
        AutoplayNails player;
        harness.AdvanceUntil(
            [&] {
                player.Tick(engine::Time::unscaledTime);
                return harness.LogContains("handed back");
            },
            30);
        EXPECT_TRUE(harness.LogContains("autoplay: the nail salon")) << missing;
        EXPECT_TRUE(harness.LogContains("handed back")) << missing;
    }
}

// The salon's level through the real level flow: the environment stage makes the salon, the doll is
// carried in, the salon is played, and its next button ends the level.
TEST(AutoplayNails, TheSalonLevelEndsOnScreenCompleted) {
    GameHarness harness;
    engine::Prefs::SetInt("HighScoreLevel", 12);
    engine::Prefs::SetInt("UnlockedEnvironments", 11);
    harness.LoadScene("Main");
    auto* level = LevelManager::Instance();
    std::vector<std::string> screens;
    auto opened = TulvoSDK::MenuManagerBase::OnMenuScreenOpened.Subscribe([&](std::string s) { screens.push_back(s); });
    level->ActiveEnvironmentType = eEnvironments::NailSalon;
    level->Init();
    TulvoSDK::GameManagerBase::Instance()->StartGame();
    harness.Advance(1);
    ASSERT_EQ(level->ActiveStage, eStages::Dressing);
    level->CompleteStage(eCompleteRequest::Internal);

    AutoplayNails player;
    bool completed = harness.AdvanceUntil(
        [&] {
            bool busy = player.Tick(engine::Time::unscaledTime);
            if (!busy && level->ActiveStage == eStages::Environment && !level->IsInputLocked) harness.Tap("NextButton");
            return std::find(screens.begin(), screens.end(), "Screen_Completed") != screens.end();
        },
        120);
    ASSERT_TRUE(completed) << "stage " << EnumName(level->ActiveStage);
    EXPECT_NE(engine::SceneManager::FindObjectOfType<EnvironmentNailSalon>(true), nullptr);
    EXPECT_FALSE(harness.LogContains("handed back"));
}
