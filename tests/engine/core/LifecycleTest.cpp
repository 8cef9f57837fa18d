/*
 * Drives nodes through building, activation, reparenting, destruction and scene loads, and
 * compares the callbacks that result with an exact expected order. Tracer behaviours append their
 * id and the callback's name to one shared list, which a test clears once its setup is done, so
 * that only the change under test is compared. Engine state is global, so the fixture resets it
 * around each test. Stepping the engine is what runs Start, Update and deferred destruction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/common/Log.h"

using namespace engine;

namespace {

// Kept outside the behaviours, so that entries written in OnDisable and OnDestroy can still be
// read after their writer is freed.
std::vector<std::string> trace;

// Logs its lifecycle callbacks to the shared trace. The order and the wish to destroy itself go in
// through the constructor because Awake may run inside AddComponent, before the caller holds the
// pointer.
class Tracer : public Behaviour {
public:
    explicit Tracer(std::string id, int order = 0, bool destroySelfInAwake = false)
        : id(std::move(id)), order(order), destroySelfInAwake(destroySelfInAwake) {}
    // Lower values run first: -70 comes before 10.
    int ExecutionOrder() const override { return order; }
    void Awake() override {
        trace.push_back(id + ".Awake");
        // The OnEnable and Start that would normally follow must then not come, while OnDestroy
        // still does.
        if (destroySelfInAwake) Engine::Destroy(this);
    }
    void OnEnable() override { trace.push_back(id + ".OnEnable"); }
    void Start() override { trace.push_back(id + ".Start"); }
    void Update() override {
        // Off by default, so a case that steps a frame does not need Update entries in its
        // expected list.
        if (logUpdate) trace.push_back(id + ".Update");
    }
    void OnDisable() override { trace.push_back(id + ".OnDisable"); }
    void OnDestroy() override { trace.push_back(id + ".OnDestroy"); }
    std::string id;
    int order;
    bool destroySelfInAwake;
    bool logUpdate = false;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        // Cleared after the reset, because the reset tears down leftover nodes and their callbacks
        // write to the trace.
        trace.clear();
    }
    void TearDown() override { Engine::ResetForTests(); }
};

using Steps = std::vector<std::string>;

// One row of the table: act runs on a freshly reset engine, and expected is the whole trace it
// must leave, so an extra callback fails as well as a missing one.
struct LifecycleCase {
    const char* name;
    std::function<void()> act;
    Steps expected;
};

TEST_F(LifecycleTest, OrderOfCallsForEachKindOfChange) {
    std::vector<LifecycleCase> cases = {
        {"added to an active node",
         [] {
             Node::Create("a")->AddComponent<Tracer>("a");
             // Awake and OnEnable have already run inside AddComponent; Start waits for this
             // frame.
             Engine::Step();
         },
         {"a.Awake", "a.OnEnable", "a.Start"}},
        {"built subtree wakes parent first after the whole build",
         [] {
             // Wakes are held back until the scope closes at the end of the lambda, which is why
             // the built entry comes before them.
             BuildScope scope;
             auto* p = Node::Create("p");
             p->AddComponent<Tracer>("p");
             Node::Create("c", p)->AddComponent<Tracer>("c");
             trace.push_back("built");
         },
         {"built", "p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}},
        {"execution order beats creation order",
         [] {
             BuildScope scope;
             // Created first but given the higher order, so creation order alone would give the
             // wrong result.
             Node::Create("late")->AddComponent<Tracer>("late", 10);
             Node::Create("early")->AddComponent<Tracer>("early", -70);
         },
         {"early.Awake", "early.OnEnable", "late.Awake", "late.OnEnable"}},
        {"created inactive wakes on first activation",
         [] {
             auto* n = Node::Create("n");
             // Deactivated before the component is added, so nothing wakes until the activation
             // below.
             n->SetActive(false);
             n->AddComponent<Tracer>("n");
             trace.push_back("activate");
             n->SetActive(true);
         },
         {"activate", "n.Awake", "n.OnEnable"}},
        {"destroyed in its own Awake gets no OnEnable or Start",
         [] {
             Node::Create("dup")->AddComponent<Tracer>("dup", 0, true);
             Engine::Step();
         },
         {"dup.Awake", "dup.OnDestroy"}},
        {"deactivate and reactivate a parent reaches the child",
         [] {
             auto* p = Node::Create("p");
             Node::Create("c", p)->AddComponent<Tracer>("c");
             p->SetActive(false);
             // The child gets OnEnable again but no second Awake.
             p->SetActive(true);
         },
         {"c.Awake", "c.OnEnable", "c.OnDisable", "c.OnEnable"}},
        {"destroy is deferred and tears down children first",
         [] {
             auto* p = Node::Create("p");
             p->AddComponent<Tracer>("p");
             Node::Create("c", p)->AddComponent<Tracer>("c");
             trace.clear();
             Engine::Destroy(p);
             // Asking twice must not tear the node down twice: the expected list holds each
             // callback once.
             Engine::Destroy(p);
             trace.push_back("queued");
             Engine::Step();
         },
         {"queued", "c.OnDisable", "c.OnDestroy", "p.OnDisable", "p.OnDestroy"}},
        {"disabled behaviour still wakes, enables later",
         [] {
             BuildScope scope;
             auto* t = Node::Create("x")->AddComponent<Tracer>("x");
             // Still inside the build scope, so the behaviour is already disabled when its wake
             // comes: Awake runs and OnEnable does not.
             t->SetEnabled(false);
         },
         {"x.Awake"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // This also tears down the previous case's nodes, so the trace has to be cleared after it
        // and not before.
        Engine::ResetForTests();
        trace.clear();
        c.act();
        EXPECT_EQ(trace, c.expected);
    }
}

TEST_F(LifecycleTest, StartRunsBeforeFirstUpdateAndUpdatesFollowOrder) {
    // Created first with order 5, while a follows with -5, so the expected trace can only come
    // from the execution order. Both Starts must also come before either Update.
    auto* b = Node::Create("b")->AddComponent<Tracer>("b", 5);
    auto* a = Node::Create("a")->AddComponent<Tracer>("a", -5);
    a->logUpdate = b->logUpdate = true;
    trace.clear();
    Engine::Step();
    EXPECT_EQ(trace, (Steps{"a.Start", "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, HandleReadsNullAfterDestroyAtFrameEnd) {
    auto* n = Node::Create("n");
    auto* t = n->AddComponent<Tracer>("n");
    // Handles are needed to look after the frame, since the raw pointers are dangling once the
    // node is freed.
    Handle<Node> hn(n);
    Handle<Tracer> ht(t);
    Engine::Destroy(n);
    EXPECT_TRUE(hn);  // still there until the frame ends
    EXPECT_TRUE(hn->IsDestroying());
    Engine::Step();
    EXPECT_FALSE(hn);
    EXPECT_FALSE(ht);
    EXPECT_EQ(ht.Get(), nullptr);
}

// Frees another node's subtree from its OnDisable, as a panel that takes its popup down with it.
class Closer : public Behaviour {
public:
    explicit Closer(Node* victim) : victim(victim) {}
    void OnDisable() override {
        trace.push_back("closer.OnDisable");
        if (victim) Engine::DestroyImmediate(victim.Get());
    }
    // A handle and not a raw pointer, because the victim may be freed before this OnDisable runs;
    // the check there then skips the call.
    Handle<Node> victim;
};

TEST_F(LifecycleTest, ABehaviourFreedByAnotherOnDisableIsNotCalledAgain) {
    // The victim's behaviour is on the deactivation list after the closer's; the closer frees it first.
    struct Case {
        const char* name;
        std::function<void(Node& root)> deactivate;
    };
    std::vector<Case> cases = {
        {"deactivated", [](Node& root) { root.SetActive(false); }},
        {"moved under an inactive parent",
         [](Node& root) {
             // Has no components, so building it after the trace was cleared adds no entries.
             Node* off = Node::Create("off");
             off->SetActive(false);
             root.SetParent(off);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Engine::ResetForTests();
        Node* root = Node::Create("root");
        Node* popup = Node::Create("popup", root);
        // On the parent, so its OnDisable runs before the popup's own turn on the list.
        root->AddComponent<Closer>(popup);
        popup->AddComponent<Tracer>("popup");
        Handle<Node> popupHandle(popup);
        trace.clear();
        c.deactivate(*root);
        EXPECT_FALSE(popupHandle);
        // The popup's OnDisable comes from being destroyed inside the closer's. A second entry
        // would mean the deactivation list had reached the freed behaviour.
        EXPECT_EQ(trace, (Steps{"closer.OnDisable", "popup.OnDisable", "popup.OnDestroy"}));
    }
}

TEST_F(LifecycleTest, ATeardownWhoseOnDisableFreesAnotherNodeSkipsNoneAndReachesNoFreedOne) {
    // Outside a frame the scene's teardown lets an OnDisable free nodes on the spot: here an earlier sibling
    // (the later one must still be torn down) and a later root (it must not be reached again).
    Node* parent = Node::Create("parent");
    Node* first = Node::Create("first", parent);
    first->AddComponent<Tracer>("first");
    Node::Create("closer", parent)->AddComponent<Closer>(first);
    Node::Create("last", parent)->AddComponent<Tracer>("last");
    Node* closerRoot = Node::Create("closer root");
    Node* laterRoot = Node::Create("later root");
    closerRoot->AddComponent<Closer>(laterRoot);
    laterRoot->AddComponent<Tracer>("later root");
    trace.clear();
    // The reset is the act under test here: it tears the scene down outside a frame, where
    // DestroyImmediate is not refused.
    Engine::ResetForTests();
    // The two closer entries come from two different Closer behaviours, which log only their
    // OnDisable. Each Tracer appears with one OnDisable and one OnDestroy, whether the teardown
    // reached it by itself or a closer freed it.
    EXPECT_EQ(trace, (Steps{"first.OnDisable", "first.OnDestroy", "closer.OnDisable", "last.OnDisable",
                            "last.OnDestroy", "closer.OnDisable", "later root.OnDisable", "later root.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyImmediateInsideAFrameIsRefusedAndDeferred) {
    // The refusal below is logged on purpose, so echoing is off until the end of the test.
    Log::SetEcho(false);
    Log::Clear();
    Node* victim = Node::Create("victim");
    victim->AddComponent<Tracer>("victim");
    Handle<Node> handle(victim);
    bool aliveAfterCall = false;
    // The token must be kept in a variable: a hook goes away with its token, and would be gone
    // before the frame runs.
    auto hook = Engine::AddHook(EnginePhase::Update, [&] {
        if (!handle) return;
        Engine::DestroyImmediate(handle.Get());
        // Read inside the hook, because by the time Step returns the node is gone either way.
        aliveAfterCall = static_cast<bool>(handle);
    });
    trace.clear();
    Engine::Step();
    EXPECT_TRUE(aliveAfterCall);  // not freed under the running frame
    EXPECT_FALSE(handle);         // but gone by the frame's end, as Destroy would do
    // Start is in the list because it runs before the Update phase in which the hook asks for the
    // destruction.
    EXPECT_EQ(trace, (Steps{"victim.Start", "victim.OnDisable", "victim.OnDestroy"}));
    EXPECT_EQ(Log::Count("Engine::DestroyImmediate('victim') refused inside a frame; use Engine::Destroy"), 1);
    Log::SetEcho(true);
}

TEST_F(LifecycleTest, AHookRunsInOrderUntilItsTokenGoes) {
    std::vector<std::string> calls;
    auto late = Engine::AddHook(
        EnginePhase::Update, [&] { calls.push_back("late"); }, 5);
    // Added second but with the lower order, so it must run first.
    Subscription early = Engine::AddHook(
        EnginePhase::Update, [&] { calls.push_back("early"); }, -5);
    Engine::Step();
    EXPECT_EQ(calls, (Steps{"early", "late"}));
    // Assigning an empty token removes the hook, so the next frame calls only the late one.
    early = {};
    {
        // The hook now belongs to this inner variable and ends with the block, which is why the
        // last frame calls nothing.
        auto moved = std::move(late);  // moving the token keeps the hook
        calls.clear();
        Engine::Step();
        EXPECT_EQ(calls, Steps{"late"});
    }
    calls.clear();
    Engine::Step();
    EXPECT_TRUE(calls.empty());
}

TEST_F(LifecycleTest, ReparentKeepsWorldOrLocalPoseAsAsked) {
    auto* a = Node::Create("a");
    a->SetLocalPosition({10, 0, 0});
    a->SetLocalScale({2, 2, 2});
    auto* b = Node::Create("b");
    b->SetLocalPosition({4, 2, 0});
    // Keeping the world pose means x stays 4, so the local x becomes (4 - 10) / 2 = -3 under a
    // parent at 10 with scale 2.
    b->SetParent(a, true);
    EXPECT_NEAR(b->Position().x, 4, 1e-4);
    EXPECT_NEAR(b->LocalPosition().x, -3, 1e-4);
    auto* c = Node::Create("c");
    c->SetLocalPosition({1, 0, 0});
    // Keeping the local pose instead moves the node in the world: 10 + 2 * 1 = 12.
    c->SetParent(a, false);
    EXPECT_NEAR(c->Position().x, 12, 1e-4);
    EXPECT_EQ(a->Find("c"), c);
    EXPECT_EQ(c->SiblingIndex(), 1);
    c->SetAsFirstSibling();
    EXPECT_EQ(a->Child(0), c);
}

TEST_F(LifecycleTest, ReparentUnderInactiveParentDisables) {
    auto* off = Node::Create("off");
    off->SetActive(false);
    auto* t = Node::Create("t")->AddComponent<Tracer>("t");
    trace.clear();
    t->GetNode()->SetParent(off);
    // Only OnDisable: moving under an inactive parent switches the behaviour off but does not
    // destroy it.
    EXPECT_EQ(trace, (Steps{"t.OnDisable"}));
    EXPECT_FALSE(t->IsActiveAndEnabled());
}

TEST_F(LifecycleTest, SceneLoadReplacesSceneButKeepsPersistentObjects) {
    SceneManager::Register("One", [] { Node::Create("fromOne")->AddComponent<Tracer>("one"); });
    SceneManager::Register("Two", [] { Node::Create("fromTwo"); });
    SceneManager::LoadScene("One");
    auto* kept = Node::Create("kept");
    // Has to come before the next load, since the node was created in scene One and would go with
    // it.
    SceneManager::DontDestroyOnLoad(kept);
    trace.clear();
    SceneManager::LoadScene("Two");
    // Read with no Step in between: outside a frame the load replaces the scene within the call.
    EXPECT_EQ(trace, (Steps{"one.OnDisable", "one.OnDestroy"}));
    EXPECT_EQ(SceneManager::Find("fromOne"), nullptr);
    EXPECT_NE(SceneManager::Find("fromTwo"), nullptr);
    EXPECT_EQ(SceneManager::Find("kept"), kept);
    EXPECT_EQ(SceneManager::ActiveScene()->Name(), "Two");
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressOverSeveralFrames) {
    SceneManager::Register("Big", [] { Node::Create("big"); });
    auto op = SceneManager::LoadSceneAsync("Big");
    std::vector<float> seen;
    bool completed = false;
    op->completed = [&] { completed = true; };
    // The cap of 20 frames turns a load that never finishes into a failed assert instead of an
    // endless loop.
    for (int i = 0; i < 20 && !op->isDone; ++i) {
        Engine::Step();
        seen.push_back(op->progress);
    }
    ASSERT_TRUE(op->isDone);
    EXPECT_TRUE(completed);
    EXPECT_GE(seen.size(), 5u);
    // Progress may stand still between frames but must not fall.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_NE(SceneManager::Find("big"), nullptr);
}

TEST_F(LifecycleTest, FindsByTagComponentAndInactive) {
    auto* n = Node::Create("hidden");
    n->SetTag("TargetPos");
    n->AddComponent<Tracer>("h");
    // Plain lookups skip inactive nodes, by name, tag and type alike; the variants that include
    // them must still find this one.
    n->SetActive(false);
    EXPECT_EQ(SceneManager::Find("hidden"), nullptr);
    EXPECT_EQ(SceneManager::FindIncludingInactive("hidden"), n);
    EXPECT_EQ(SceneManager::FindWithTag("TargetPos"), nullptr);
    EXPECT_EQ(SceneManager::FindObjectOfType<Tracer>(), nullptr);
    EXPECT_NE(SceneManager::FindObjectOfType<Tracer>(true), nullptr);
    n->SetActive(true);
    EXPECT_EQ(SceneManager::FindWithTag("TargetPos"), n);
}

}  // namespace
