/*
 * Checks how an environment hands out its doll positions and when it arms its interaction zones,
 * in a small scene built by hand. The fixture puts the framework managers and a LevelManager under
 * one root; the test then builds the environment, asks it for positions, and raises the
 * doll-arrival event while engine time is stepped forward.
 */
#include "engine/physics/BoxCollider.h"
#include "environments/EnvironmentBase.h"
#include "environments/InteractionZone.h"
#include "framework/managers/GameManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class NeighbourServicesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        BuildScope scope;
        Node* root = Node::Create("Root");
        m = FrameworkScene::AddManagers(root);
        level = Node::Create("LevelManager", root)->AddComponent<LevelManager>();
    }
    FrameworkManagers m;
    LevelManager* level = nullptr;
};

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
    // Each call moves the answer on, so the order of these three lines matters: the first call
    // gives the first position, and the second and third both give the second one.
    EXPECT_EQ(environment->GetDollTargetPos(), environment->DollTargetPos.Get());
    EXPECT_EQ(environment->GetDollTargetPos(), environment->DollTargetPosSecond.Get());
    EXPECT_EQ(environment->GetDollTargetPos(), environment->DollTargetPosSecond.Get());

    int actions = 0;
    auto sub = EnvironmentBase::OnEnvironmentActions.Subscribe([&] { ++actions; });
    DollMoveToEnvironment::OnDollMovedToEnvironment.Raise(false);
    // 0.9 s falls short of the 1 s delay, so nothing may have been raised yet. The further 0.2 s
    // brings the total to 1.1 s, and by then exactly one event is expected.
    Engine::Advance(0.9);  // Game.EnvironmentStage.DelayAutoInteraction 1 s
    EXPECT_EQ(actions, 0);
    Engine::Advance(0.2);
    EXPECT_EQ(actions, 1);
    EXPECT_TRUE(environment->InteractionZones[0]->IsArmed());  // armed, not merely switched on
}

}  // namespace
