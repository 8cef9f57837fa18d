/*
 * Checks how the level manager, the diary and a single environment pass work to one another,
 * largely through static events. The fixture puts the managers, a level manager and a diary under
 * one root. The tests then raise an event or start a memory, and where a delay is involved they
 * move the engine clock to just past it. The managers share the game state, so a memory that
 * starts a level also decides whether the next memory may start.
 */
#include "engine/physics/BoxCollider.h"
#include "environments/EnvironmentBase.h"
#include "environments/InteractionZone.h"
#include "framework/GameManager.h"
#include "levelflow/LevelManager.h"
#include "meta/DiaryController.h"
#include "meta/MemoryContainer.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class NeighbourServicesTest : public FrameworkTest {
protected:
    // The base set-up has to run first, as the nodes below are built on what it prepares.
    void SetUp() override {
        FrameworkTest::SetUp();
        BuildScope scope;
        Node* root = Node::Create("Root");
        m = FrameworkScene::AddManagers(root);
        level = Node::Create("LevelManager", root)->AddComponent<LevelManager>();
        diary = Node::Create("Diary", root)->AddComponent<DiaryController>();
    }
    FrameworkManagers m;
    LevelManager* level = nullptr;
    DiaryController* diary = nullptr;
};

TEST_F(NeighbourServicesTest, ThePlacedPictureResetsTheGameAndTheLockLastsUntilTheNextMemoryUnlocks) {
    int resets = 0;
    auto sub = GameManagerBase::OnGameReset.Subscribe([&] { ++resets; });
    m.gameManager->GameState = eGameState::Finished;
    LevelManager::OnScreenShotCaptureCompleted.Raise(nullptr, eEnvironments::Cafe);
    EXPECT_TRUE(level->IsDiaryLock);
    EXPECT_EQ(diary->ActiveEnvironment(), eEnvironments::Cafe);
    // Stops 0.05 s after the carry's length. By then the game has been reset once and is back to
    // Idle, but the diary lock is still on, so the reset alone does not release it.
    Engine::Advance(DiaryController::CarrySeconds + 0.05);
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(m.gameManager->GameState, eGameState::Idle);
    EXPECT_TRUE(level->IsDiaryLock);
    Engine::Advance(1.6);  // Game.Diary.MemoryUnlockDuration
    EXPECT_FALSE(level->IsDiaryLock);
}

TEST_F(NeighbourServicesTest, AMemoryStartsItsLevelOnlyWhenNoLevelIsPlaying) {
    EXPECT_FALSE(MemoryContainer::StartMemory(31));  // no such environment
    // Number 5 selects Skiing and puts the game into Playing. That state is what makes the request
    // for 6 fail below, and the refused request leaves the active environment alone.
    EXPECT_TRUE(MemoryContainer::StartMemory(5));
    EXPECT_EQ(level->ActiveEnvironmentType, eEnvironments::Skiing);
    EXPECT_EQ(m.gameManager->GameState, eGameState::Playing);
    EXPECT_FALSE(MemoryContainer::StartMemory(6));
    EXPECT_EQ(level->ActiveEnvironmentType, eEnvironments::Skiing);
}

TEST_F(NeighbourServicesTest, AnEnvironmentPlacesFiguresFirstThenSecondAndStartsItsEpisodeAfterTheCarry) {
    EnvironmentBase* environment = nullptr;
    {
        BuildScope scope;
        Node* root = Node::Create("EnvironmentCafe");
        environment = root->AddComponent<EnvironmentBase>();
        environment->DollTargetPos = Node::Create("Doll Target Pos", root);
        environment->DollTargetPosSecond = Node::Create("Doll Target Pos Second", root);
        environment->HasInteraction = true;
        Node* zoneNode = Node::Create("Zone", root);
        auto* zone = zoneNode->AddComponent<InteractionZone>();
        zone->_manualActivate = true;  // only the environment arms it
        zone->_selfCollider = zoneNode->AddComponent<BoxCollider>();
        environment->InteractionZones.emplace_back(zone);
    }
    // GetDollTargetPos changes state: the first call hands out the first place and later calls the
    // second, so an extra call anywhere would shift the figures. A third figure shares the second
    // place.
    EXPECT_EQ(environment->GetDollTargetPos(), environment->DollTargetPos.Get());
    EXPECT_EQ(environment->GetDollTargetPos(), environment->DollTargetPosSecond.Get());
    EXPECT_EQ(environment->GetDollTargetPos(), environment->DollTargetPosSecond.Get());

    int actions = 0;
    auto sub = EnvironmentBase::OnEnvironmentActions.Subscribe([&] { ++actions; });
    DollMoveToEnvironment::OnDollMovedToEnvironment.Raise(false);
    // The two steps straddle the 1 s delay: nothing has happened at 0.9 s, and at 1.1 s the action
    // has been raised once.
    Engine::Advance(0.9);  // Game.EnvironmentStage.DelayAutoInteraction 1 s
    EXPECT_EQ(actions, 0);
    Engine::Advance(0.2);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(environment->InteractionZones[0]->IsArmed());  // armed, not merely switched on
}

}  // namespace
