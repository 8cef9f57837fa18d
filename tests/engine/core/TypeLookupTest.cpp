/*
 * Checks the type lookups of SceneManager against a plain walk over the hierarchy, which serves as
 * the reference. Each case in the table builds one kind of scene and returns the component an
 * active-only lookup for Base must give. The loop then compares lookup and walk for three
 * component types, with and without inactive nodes, and compares Base once more after a frame has
 * carried out what was deferred.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/BuildScope.h"

using namespace engine;

namespace {

class Base : public Behaviour {};
// A lookup for Base must return these too, and a lookup for Derived must not return a plain Base.
class Derived : public Base {};
class Other : public Component {};  // not a behaviour: never woken, still found
// Searches from inside its own Awake and keeps both answers, so that a case can check them after
// the build scope has closed.
class Seeker : public Behaviour {
public:
    void Awake() override {
        fast = SceneManager::FindObjectOfType<Base>();
        walk = SceneManager::FindObjectOfTypeByWalk<Base>();
    }
    Base* fast = nullptr;
    Base* walk = nullptr;
};

class TypeLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        // The scenes are registered once per test, while the case loop resets the engine many
        // times and still loads them by name. This one holds no Base, so whatever a lookup finds
        // after loading it came from elsewhere.
        SceneManager::Register("Next", [] { Node::Create("next root"); });
        SceneManager::Register("WithBase", [] {
            Node* root = Node::Create("built");
            // Added while the scene is still being built; the check below expects the lookup to
            // see it already.
            root->AddComponent<Base>();
            // The builder itself looks: what it has built so far, not woken yet, counts.
            ASSERT_EQ(SceneManager::FindObjectOfType<Base>(), root->GetComponent<Base>());
        });
    }
    void TearDown() override { Engine::ResetForTests(); }
};

// Gathers the reference list in the order the walk visits nodes, with several components on one
// node in the order GetComponents gives.
template <class T>
std::vector<T*> AllByWalk(bool includeInactive) {
    std::vector<T*> out;
    SceneManager::ForEachNode(
        [&](Node& n) {
            for (auto* c : n.GetComponents<T>()) out.push_back(c);
        },
        includeInactive);
    return out;
}

// The type argument only labels failures. Single results must be the same instance, and lists must
// match in order as well as content.
template <class T>
void ExpectSameAsWalk(const char* type) {
    for (bool includeInactive : {false, true}) {
        SCOPED_TRACE(std::string(type) + (includeInactive ? " including inactive" : " active only"));
        EXPECT_EQ(SceneManager::FindObjectOfType<T>(includeInactive),
                  SceneManager::FindObjectOfTypeByWalk<T>(includeInactive));
        EXPECT_EQ(SceneManager::FindObjectsOfType<T>(includeInactive), AllByWalk<T>(includeInactive));
    }
}

// A scene to build and the answer expected from it. A null answer means that Base must not be
// found among active nodes, though it may still exist.
struct Case {
    const char* name;
    std::function<Base*()> build;  // builds the scene, returns what an active-only lookup of Base finds
};

TEST_F(TypeLookupTest, FindsWhatTheWalkFindsInEveryKindOfScene) {
    const std::vector<Case> cases = {
        {"nothing", [] { return nullptr; }},
        {"one", [] { return Node::Create("a")->AddComponent<Base>(); }},
        {"inactive node",
         [] {
             Node* a = Node::Create("a");
             Node::Create("child", a)->AddComponent<Base>();
             // The component sits on the child, so this checks that an inactive ancestor is enough
             // to hide it.
             a->SetActive(false);
             return nullptr;
         }},
        {"two instances, the later one first in the hierarchy",
         [] {
             Node::Create("a")->AddComponent<Base>();
             Node* b = Node::Create("b");
             auto* later = b->AddComponent<Base>();
             // Now b comes before a, so the lookup must follow the hierarchy and not the order of
             // creation.
             b->SetAsFirstSibling();
             return later;
         }},
        {"two on one node: the first",
         [] {
             Node* a = Node::Create("a");
             // A subclass placed ahead of a plain Base on the same node: the first component wins,
             // not the closest type.
             auto* first = a->AddComponent<Derived>();
             a->AddComponent<Base>();
             return first;
         }},
        {"destroyed, still in its frame",
         [] {
             // Destruction is deferred and no frame follows, so the component still exists but
             // must no longer be found.
             Engine::Destroy(Node::Create("a")->AddComponent<Base>());
             return nullptr;
         }},
        {"destroyed and freed",
         [] {
             Engine::Destroy(Node::Create("a")->AddComponent<Base>());
             Engine::Step();
             return nullptr;
         }},
        {"added to a node being destroyed",
         [] {
             Node* a = Node::Create("a");
             Engine::Destroy(a);
             // The child was never destroyed itself; it is left out because its parent is on the
             // way out.
             Node::Create("late child", a)->AddComponent<Base>();
             return nullptr;
         }},
        {"destroyed beside a live one",
         [] {
             Engine::Destroy(Node::Create("a")->AddComponent<Base>());
             return Node::Create("b")->AddComponent<Base>();
         }},
        {"persistent scene",
         [] {
             Node* kept = Node::Create("kept");
             auto* base = kept->AddComponent<Base>();
             // Moves the node out of the active scene, so it is still there after the load.
             SceneManager::DontDestroyOnLoad(kept);
             SceneManager::LoadScene("Next");
             return base;
         }},
        {"active scene before persistent",
         [] {
             Node* kept = Node::Create("kept");
             kept->AddComponent<Base>();
             SceneManager::DontDestroyOnLoad(kept);
             // Created later than the persistent one, yet it must win, because the active scene is
             // searched first.
             return Node::Create("a")->AddComponent<Base>();
         }},
        {"unloaded with its scene",
         [] {
             Node::Create("a")->AddComponent<Base>();
             SceneManager::LoadScene("Next");
             return nullptr;
         }},
        {"subclass",
         [] {
             // Comes first in the hierarchy but is not a Base, so the lookup must pass over it.
             Node::Create("other")->AddComponent<Other>();
             return Node::Create("a")->AddComponent<Derived>();
         }},
        {"not yet woken",
         [] {
             BuildScope scope;
             return Node::Create("a")->AddComponent<Base>();
         }},
        {"found during another's wake, before its own",
         [] {
             Seeker* seeker = nullptr;
             Base* base = nullptr;
             {
                 // The inner block closes the scope before the checks. The seeker was created
                 // first and wakes first, when the other component has not had its own wake yet.
                 BuildScope scope;
                 seeker = Node::Create("seeker")->AddComponent<Seeker>();
                 base = Node::Create("a")->AddComponent<Base>();
             }
             EXPECT_EQ(seeker->fast, base);
             EXPECT_EQ(seeker->walk, base);
             return base;
         }},
        {"built inactive, never woken",
         [] {
             BuildScope scope;
             Node* a = Node::Create("a");
             // Still inactive when the scope closes, so the component is never woken; only a
             // lookup that includes inactive nodes may return it.
             a->SetActive(false);
             a->AddComponent<Base>();
             return nullptr;
         }},
        {"reparented under an inactive node",
         [] {
             Node* hidden = Node::Create("hidden");
             hidden->SetActive(false);
             Node* a = Node::Create("a");
             a->AddComponent<Base>();
             // The component was active and could be found until this move, so the lookup must
             // notice changes made further up the hierarchy.
             a->SetParent(hidden);
             return nullptr;
         }},
        {"reparented under a node being destroyed",
         [] {
             Node* doomed = Node::Create("doomed");
             Engine::Destroy(doomed);
             Node* a = Node::Create("a");
             a->AddComponent<Base>();
             // The move comes after the parent was queued for destruction, so the node joins a
             // subtree that is already on its way out.
             a->SetParent(doomed);
             return nullptr;
         }},
        {"reparented into the persistent scene",
         [] {
             Node* kept = Node::Create("kept");
             SceneManager::DontDestroyOnLoad(kept);
             Node* a = Node::Create("a");
             auto* base = a->AddComponent<Base>();
             // The node changes scene along with its parent, and so outlives the load below.
             a->SetParent(kept);
             SceneManager::LoadScene("Next");
             return base;
         }},
        {"a scene still loading",
         [] {
             auto* old = Node::Create("old")->AddComponent<Base>();
             SceneManager::LoadSceneAsync("WithBase");
             // One frame is not enough to finish the load, so the old scene is still the one that
             // answers.
             Engine::Step();
             return old;
         }},
        {"a scene loaded",
         [] {
             Node::Create("old")->AddComponent<Base>();
             auto op = SceneManager::LoadSceneAsync("WithBase");
             for (int i = 0; i < 20 && !op->isDone; ++i) Engine::Step();
             // The builder hands out no pointer to its component, so the expected value is taken
             // from the walk. The old scene's Base is gone by then.
             return SceneManager::FindObjectOfTypeByWalk<Base>();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        Base* expected = c.build();
        // Compared with the case's own answer first, since lookup and walk could agree with each
        // other and both be wrong.
        EXPECT_EQ(SceneManager::FindObjectOfType<Base>(), expected);
        ExpectSameAsWalk<Base>("Base");
        ExpectSameAsWalk<Derived>("Derived");
        ExpectSameAsWalk<Other>("Other");
        // Checking on both sides of this frame covers objects that are only marked for destruction
        // and then ones that have been freed.
        Engine::Step();  // deferred destroys and loads done
        ExpectSameAsWalk<Base>("Base, a frame later");
    }
}

// A type of its own, used by no other test here, so that the first lookup for it comes after an
// instance exists.
class AskedLate : public Component {};

TEST_F(TypeLookupTest, ATypeFirstAskedForFindsWhatExistedBefore) {
    Node* a = Node::Create("a");
    auto* late = a->AddComponent<AskedLate>();
    EXPECT_EQ(SceneManager::FindObjectOfType<AskedLate>(), late);
    Engine::Destroy(late);
    // Frees the component, so the lookup below would return a dangling pointer if it had kept the
    // earlier answer.
    Engine::Step();
    EXPECT_EQ(SceneManager::FindObjectOfType<AskedLate>(), nullptr);
    // A component added after the type was first asked for must be found as well.
    auto* again = Node::Create("b")->AddComponent<AskedLate>();
    EXPECT_EQ(SceneManager::FindObjectOfType<AskedLate>(), again);
}

}  // namespace
