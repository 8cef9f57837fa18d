/*
 * Checks a pool that hands out nodes by type and takes them back, moving them between
 * AvailableObjects and ActiveObjects. Templates are registered and pools defined before the
 * manager wakes, since that is when an unbaked pool makes its copies. Dequeue activates a node and
 * makes a new one if none is left; Queue and the game reset bring nodes back.
 */
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "framework/managers/GameManager.h"
#include "framework/managers/PoolManager.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;
using namespace TulvoSDK;

namespace {

class PoolManagerTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Templates::Register("TestStarPof", [](Node* parent) { return Node::Create("Star", parent); });
    }
    // With prebaked true the copies are made by BuildHolders inside the scope, before the manager
    // wakes; with false they are left for it to make as it starts. RvUI names a template that is
    // not registered, to show that a pool without one logs an error and leaves the other pool
    // working.
    PoolManager* BuildPool(bool prebaked) {
        BuildScope scope;
        m = TulvoSDK::FrameworkScene::AddManagers(Node::Create("Root"));
        auto* pool = m.poolManager;
        pool->PoolItemsDefinition[ePoolType::StarPof] = PoolConfig{false, "TestStarPof", {}, 2};
        pool->PoolItemsDefinition[ePoolType::RvUI] = PoolConfig{false, "NoSuchTemplate", {}, 1};
        if (prebaked) pool->BuildHolders();
        return pool;
    }
    FrameworkManagers m;
};

TEST_F(PoolManagerTest, AnUnbakedPoolBuildsItsCopiesAtStartWithErrorLines) {
    auto* pool = BuildPool(false);
    EXPECT_TRUE(Log::Contains("Instantiating on Init. Please prebake to save some resources."));
    EXPECT_TRUE(Log::Contains("the template of pool RvUI is missing"));
    ASSERT_EQ(pool->AvailableObjects[ePoolType::StarPof].List.size(), 2u);
    // Copies are numbered from 0, so the second of the two ends in 1.
    EXPECT_EQ(pool->AvailableObjects[ePoolType::StarPof].List[1]->Name(), "StarPof Pool 1");
    EXPECT_FALSE(pool->AvailableObjects[ePoolType::StarPof].List[0]->ActiveSelf());
    EXPECT_EQ(pool->Dequeue(ePoolType::RvUI), nullptr);  // nothing to activate
}

TEST_F(PoolManagerTest, APrebakedSceneCreatesNothingAtStart) {
    auto* pool = BuildPool(true);
    EXPECT_FALSE(Log::Contains("Instantiating on Init"));
    // Still 2: waking adds nothing to the copies baked beforehand.
    EXPECT_EQ(pool->AvailableObjects[ePoolType::StarPof].List.size(), 2u);
}

TEST_F(PoolManagerTest, TakenObjectsComeBackOnceAndAllAtTheGameReset) {
    auto* pool = BuildPool(true);
    Node* a = pool->Dequeue(ePoolType::StarPof, {3, 4, 0});
    Node* b = pool->Dequeue(ePoolType::StarPof);
    Node* c = pool->Dequeue(ePoolType::StarPof);  // none left: a new copy
    // The pool was defined with two copies, so a and b use them up and c is made on demand; all
    // three then count as active.
    ASSERT_TRUE(a && b && c);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->Position(), glm::vec3(3, 4, 0));
    EXPECT_EQ(pool->ActiveObjects[ePoolType::StarPof].List.size(), 3u);

    pool->Queue(ePoolType::StarPof, a);
    // Were it stored again, two later Dequeue calls could hand the same node to two users.
    pool->Queue(ePoolType::StarPof, a);  // twice is stored once
    EXPECT_EQ(pool->AvailableObjects[ePoolType::StarPof].List.size(), 1u);
    EXPECT_FALSE(a->ActiveSelf());
    // The place given at Dequeue, (3, 4, 0), is cleared on return and doesn't carry over to the
    // next user.
    EXPECT_EQ(a->Position(), glm::vec3(0));

    // b and c are still out. The reset takes them back beside a, which makes 3: the extra copy
    // stays in the pool.
    m.gameManager->ResetGame();
    EXPECT_TRUE(pool->ActiveObjects[ePoolType::StarPof].List.empty());
    EXPECT_EQ(pool->AvailableObjects[ePoolType::StarPof].List.size(), 3u);
    EXPECT_FALSE(b->ActiveSelf());
    Node* again = pool->Dequeue(ePoolType::StarPof);
    EXPECT_TRUE(again == a || again == b || again == c);  // no new copy while some are available
}

TEST_F(PoolManagerTest, TheUnlockEffectSitsAtItsParentsOrigin) {
    Templates::Register("TestUnlock", [](Node* parent) { return Node::Create("Unlock", parent); });
    PoolManager* pool;
    {
        BuildScope scope;
        m = TulvoSDK::FrameworkScene::AddManagers(Node::Create("Root"));
        pool = m.poolManager;
        pool->PoolItemsDefinition[ePoolType::UnlockEffect] = PoolConfig{false, "TestUnlock", {}, 1};
        pool->BuildHolders();
    }
    Node* parent = Node::Create("Reveal");
    // Away from the origin, so that local and world zero differ: an effect left at world zero
    // would have the local position (-5, -5, 0) and fail the check.
    parent->SetPosition({5, 5, 0});
    Node* effect = pool->DequeueUnlockEffect(parent);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->Parent(), parent);
    EXPECT_EQ(effect->LocalPosition(), glm::vec3(0));
    EXPECT_EQ(effect->LocalScale(), glm::vec3(1));
}

}  // namespace
