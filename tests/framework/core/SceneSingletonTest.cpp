/*
 * Checks which object becomes the scene's single instance, what happens to a duplicate, and how
 * the cached pointer follows the object's life. Objects built inside a BuildScope wake when it
 * ends, which lets a test look at them before and after waking.
 */
#include "engine/core/SceneManager.h"
#include "framework/core/SceneSingleton.h"
#include "tests/framework/FrameworkTestScene.h"

using namespace engine;

namespace {

// The count is static and outlives the objects, so a test that reads it sets it to 0 first.
class CountingManager : public TulvoSDK::SceneSingleton<CountingManager> {
public:
    static inline int awakeEvents = 0;
    void OnAwakeEvent() override { ++awakeEvents; }
};

using SceneSingletonTest = FrameworkTest;

TEST_F(SceneSingletonTest, TheFirstToWakeStaysAndADuplicateRemovesItsWholeNodeSilently) {
    CountingManager::awakeEvents = 0;
    CountingManager* first = nullptr;
    // Turns false once its node is destroyed, where a raw pointer would be left dangling.
    Handle<Node> duplicateNode;
    {
        BuildScope scope;
        first = Node::Create("First")->AddComponent<CountingManager>();
        Node* second = Node::Create("Second");
        Node::Create("Child of second", second);
        second->AddComponent<CountingManager>();
        duplicateNode = second;
    }
    Engine::Step();
    EXPECT_EQ(CountingManager::Instance(), first);
    EXPECT_FALSE(duplicateNode);
    EXPECT_EQ(SceneManager::Find("Child of second"), nullptr);
    EXPECT_EQ(CountingManager::awakeEvents, 1);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SceneSingletonTest, InstanceFindsAnUnwokenObjectAndItsWakeKeepsIt) {
    CountingManager::awakeEvents = 0;
    CountingManager* manager = nullptr;
    {
        BuildScope scope;
        manager = Node::Create("Manager")->AddComponent<CountingManager>();
        // An early lookup must not make the object take itself for a duplicate when it wakes:
        // after the scope it is still the instance and has woken once.
        EXPECT_EQ(CountingManager::Instance(), manager);  // found before it woke
        EXPECT_EQ(CountingManager::awakeEvents, 0);
    }
    EXPECT_EQ(CountingManager::Instance(), manager);
    EXPECT_EQ(CountingManager::awakeEvents, 1);
}

TEST_F(SceneSingletonTest, InstanceNeverCreatesAndSearchesAgainOnceTheCachedObjectIsGone) {
    EXPECT_EQ(CountingManager::Instance(), nullptr);
    EXPECT_TRUE(CountingManager::IsInstanceNull());
    // Looks for a node named after the class, as a trace of an instance made on demand.
    EXPECT_EQ(SceneManager::Find("CountingManager"), nullptr);

    auto* first = Node::Create("First")->AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Instance(), first);
    Engine::Destroy(first->GetNode());
    Engine::Step();
    EXPECT_TRUE(CountingManager::IsInstanceNull());  // the cache never dangles
    EXPECT_EQ(CountingManager::Instance(), nullptr);

    auto* second = Node::Create("Second")->AddComponent<CountingManager>();
    EXPECT_EQ(CountingManager::Instance(), second);
}

}  // namespace
