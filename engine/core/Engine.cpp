/*
 * Runs the frame loop and the lifecycle of behaviours. Register puts a behaviour in a waiting
 * list, MergeAdded moves it into the sorted live list, and Step walks that list for each kind of
 * update. Destroy only marks and queues; ProcessDestroys tears down and frees near the end of the
 * frame. User callbacks may destroy objects or queue more work at almost any point, so the code
 * holds handles across them, empties queues by moving them out, and sets state flags before each
 * call.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Application.h"
#include "engine/core/runtime/MainThreadQueue.h"
#include "engine/core/runtime/Time.h"

namespace engine {

namespace {

struct Hook {
    int id;
    EnginePhase phase;
    int order;
    std::function<void()> fn;
};

struct State {
    std::vector<Behaviour*> live;   // sorted by (order, sequence); null slots are compacted at frame start
    std::vector<Behaviour*> added;  // registered since the last merge
    std::vector<int> orders;        // execution order per live slot, cached
    // Handles, because a queued object may be freed before its turn comes.
    std::vector<Handle<Behaviour>> pendingAwake;
    std::vector<Handle<Node>> destroyNodes;
    std::vector<Handle<Component>> destroyComponents;
    std::vector<Hook> hooks;
    std::vector<std::function<void()>> resetHooks;
    std::vector<std::function<void()>> shutdownHooks;
    int nextHookId = 1;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);  // hook tokens outliving this state do nothing
    uint64_t nextSequence = 1;
    double fixedAccumulator = 0;
    bool hooksDirty = false;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

// The behaviour waits in `added`, so the live list does not grow while Step is walking it; it
// takes part from the next MergeAdded.
void Engine::Register(Behaviour* b) {
    b->sequence = S().nextSequence++;
    S().added.push_back(b);
    b->registryIndex = -2;  // in `added`
}

void Engine::Unregister(Behaviour* b) {
    auto& s = S();
    // The slot is set to null, not erased: erasing would shift the later entries, making their
    // registryIndex wrong and causing a running loop to skip one.
    if (b->registryIndex >= 0 && b->registryIndex < static_cast<long>(s.live.size()) && s.live[b->registryIndex] == b)
        s.live[b->registryIndex] = nullptr;
    else if (b->registryIndex == -2)
        std::replace(s.added.begin(), s.added.end(), b, static_cast<Behaviour*>(nullptr));
    b->registryIndex = -1;
}

size_t Engine::BehaviourCount() {
    auto& s = S();
    return std::count_if(s.live.begin(), s.live.end(), [](auto* b) { return b != nullptr; }) +
           std::count_if(s.added.begin(), s.added.end(), [](auto* b) { return b != nullptr; });
}

// Drops null slots, appends the new behaviours, sorts and renumbers registryIndex. Orders 0, -5, 0
// with sequences 1, 2, 3 end up as sequences 2, 1, 3. ExecutionOrder() is read here, so a changed
// value has no effect until a merge that has something to do.
void Engine::MergeAdded() {
    auto& s = S();
    bool hasNull = std::find(s.live.begin(), s.live.end(), nullptr) != s.live.end();
    if (s.added.empty() && !hasNull) return;
    std::erase(s.live, nullptr);
    for (auto* b : s.added)
        if (b) s.live.push_back(b);
    s.added.clear();
    std::vector<std::pair<int, Behaviour*>> keyed;
    keyed.reserve(s.live.size());
    for (auto* b : s.live) keyed.emplace_back(b->ExecutionOrder(), b);
    std::stable_sort(keyed.begin(), keyed.end(), [](auto& a, auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->sequence < b.second->sequence;
    });
    for (size_t i = 0; i < keyed.size(); ++i) {
        s.live[i] = keyed[i].second;
        s.live[i]->registryIndex = static_cast<long>(i);
    }
}

void Engine::QueueAwake(Behaviour* b) { S().pendingAwake.emplace_back(b); }

void Engine::FlushAwake() {
    auto& s = S();
    while (!s.pendingAwake.empty()) {
        // Awake may queue more behaviours; they go into the emptied list and run in a later batch,
        // after this one, whatever their order.
        auto batch = std::move(s.pendingAwake);
        s.pendingAwake.clear();
        std::stable_sort(batch.begin(), batch.end(), [](auto& a, auto& b) {
            int oa = a ? a->ExecutionOrder() : 0, ob = b ? b->ExecutionOrder() : 0;
            return oa < ob;
        });
        for (auto& h : batch) {
            auto* b = h.Get();
            // A behaviour whose node is inactive by now leaves the queue without its Awake.
            if (b && b->GetNode()->ActiveInHierarchy()) RunAwakeAndEnable(b);
        }
    }
}

void Engine::RunAwakeAndEnable(Behaviour* b) {
    if (b->IsDestroying()) return;
    Handle<Behaviour> alive(b);
    if (!b->awoken) {
        // Set before the call, so a nested activation during Awake cannot run Awake again.
        b->awoken = true;
        b->Awake();
        if (!alive || b->IsDestroying()) return;
    }
    // Checked afresh, since Awake may have disabled the behaviour or deactivated its node.
    if (b->enabled && b->GetNode()->ActiveInHierarchy()) RunEnable(b);
}

// The enabledCalled flag pairs the callbacks: a second RunEnable does nothing until RunDisable has
// cleared it, and RunDisable does nothing without an earlier enable.
void Engine::RunEnable(Behaviour* b) {
    if (b->enabledCalled || b->IsDestroying()) return;
    b->enabledCalled = true;
    b->OnEnable();
}

void Engine::RunDisable(Behaviour* b) {
    if (!b->enabledCalled) return;
    b->enabledCalled = false;
    ++b->deactivations;
    b->OnDisable();
}

void Engine::TearDown(Node* node) {
    // Outside a frame an OnDisable may free a sibling, or this node, on the spot, and one may add a child:
    // each pass tears down the children not yet seen, through handles, until a pass finds none.
    Handle<Node> self(node);
    std::unordered_set<const Node*> seen;
    // If child A's OnDisable adds C beside A and B, pass one handles A and B, pass two C, and pass
    // three finds none and ends.
    for (bool more = true; more && self;) {
        std::vector<Handle<Node>> pending;
        for (auto& child : node->children)
            if (!seen.contains(child.get())) pending.emplace_back(child.get());
        more = !pending.empty();
        for (auto& child : pending) {
            if (!child) continue;
            seen.insert(child.Get());
            TearDown(child.Get());
        }
    }
    // The index and the size are checked each round because callbacks may change the list; self
    // comes first, as the node itself may be gone.
    for (size_t i = 0; self && i < node->components.size(); ++i) {
        if (auto* b = dynamic_cast<Behaviour*>(node->components[i].get())) {
            // With this set, RunEnable refuses the behaviour, so OnDisable cannot switch it back
            // on.
            b->destroying = true;
            Handle<Behaviour> alive(b);
            RunDisable(b);
            if (alive && b->awoken) {
                // OnDestroy goes only to behaviours that had Awake; clearing the flag first keeps
                // it from running twice.
                b->awoken = false;
                b->OnDestroy();
            }
        }
    }
}

// Marks the whole subtree at once, so a later Destroy on the node or on anything then in it
// returns early. Nothing is freed until ProcessDestroys.
void Engine::Destroy(Node* node) {
    if (!node || node->destroying) return;
    Node::MarkHierarchyChanged();
    node->ForEachInSubtree([](Node& n) {
        n.destroying = true;
        for (auto& c : n.components) c->destroying = true;
    });
    S().destroyNodes.emplace_back(node);
}

void Engine::Destroy(Component* component) {
    if (!component || component->destroying) return;
    Node::MarkHierarchyChanged();
    component->destroying = true;
    S().destroyComponents.emplace_back(component);
}

void Engine::DestroyImmediate(Node* node) {
    if (!node) return;
    if (inFrame) {
        // Callers up the stack may hold the subtree's objects; freeing them now would leave those dangling.
        Log::Error("Engine::DestroyImmediate('" + node->Name() +
                   "') refused inside a frame; use Engine::Destroy, which frees it at the frame's end");
        Destroy(node);
        return;
    }
    Handle<Node> h(node);
    node->ForEachInSubtree([](Node& n) {
        n.destroying = true;
        for (auto& c : n.components) c->destroying = true;
    });
    TearDown(node);
    // TearDown's callbacks may already have freed the node, so it is reached through the handle.
    if (h) {
        auto owned = h->DetachFromOwner();
        owned.reset();
    }
}

void Engine::ProcessDestroys() {
    auto& s = S();
    // Callbacks may queue further destroys, which the next pass picks up. The limit of 64 passes
    // stops an endless chain; what is left stays queued for the next call.
    for (int guard = 0; guard < 64 && (!s.destroyNodes.empty() || !s.destroyComponents.empty()); ++guard) {
        auto comps = std::move(s.destroyComponents);
        s.destroyComponents.clear();
        for (auto& h : comps) {
            Component* c = h.Get();
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                RunDisable(b);
                if (h && b->awoken) {
                    b->awoken = false;
                    b->OnDestroy();
                }
            }
            // OnDisable or OnDestroy may have freed the component; GetNode() on it is valid only
            // while the handle is.
            if (!h) continue;
            Node* n = c->GetNode();
            std::erase_if(n->components, [c](auto& p) { return p.get() == c; });
        }
        auto nodes = std::move(s.destroyNodes);
        s.destroyNodes.clear();
        for (auto& h : nodes) {
            if (!h) continue;
            TearDown(h.Get());
            if (!h) continue;
            auto owned = h->DetachFromOwner();
            owned.reset();
        }
    }
}

Subscription Engine::AddHook(EnginePhase phase, std::function<void()> fn, int order) {
    auto& s = S();
    int id = s.nextHookId++;
    s.hooks.push_back({id, phase, order, std::move(fn)});
    // The stable sort keeps hooks of equal order in the order they were added.
    std::stable_sort(s.hooks.begin(), s.hooks.end(), [](auto& a, auto& b) { return a.order < b.order; });
    std::weak_ptr<bool> alive = s.alive;
    return Subscription([alive, id] {
        // The weak pointer has expired once State is gone, so a late unsubscribe does not touch
        // the destroyed hook list.
        if (alive.lock()) RemoveHook(id);
    });
}

void Engine::RemoveHook(int id) {
    std::erase_if(S().hooks, [id](auto& h) { return h.id == id; });
}

void Engine::AddResetHook(std::function<void()> fn) { S().resetHooks.push_back(std::move(fn)); }
void Engine::AddShutdownHook(std::function<void()> fn) { S().shutdownHooks.push_back(std::move(fn)); }

void Engine::RunPhase(EnginePhase phase) {
    // Because of the copy, a hook added during the phase waits for the next run, and one removed
    // during it still runs this time.
    auto hooks = S().hooks;  // a hook may add or remove hooks
    for (auto& h : hooks)
        if (h.phase == phase && h.fn) h.fn();
}

void Engine::Step() { Step(Time::FrameSeconds); }

void Engine::Step(float seconds) {
    auto& s = S();
    if (inFrame) {
        Log::Error("Engine::Step called from inside a frame; ignored");
        return;
    }
    inFrame = true;
    // A 2 s stall advances the game by only 0.1 s, and a negative value counts as 0.
    float dt = std::clamp(seconds, 0.0f, 0.1f);
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::unscaledTime += dt;
    Time::time += Time::deltaTime;

    MainThreadQueue::Drain();
    SceneManager::ProcessFrame();
    RunPhase(EnginePhase::FrameStart);
    // Comes after the queue, the scene work and the FrameStart hooks, so behaviours they register
    // join this frame. Those registered later wait for the next one.
    MergeAdded();

    // Fixed steps
    s.fixedAccumulator += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. The 1e-7
    // absorbs rounding that would delay a step by a frame; the check for a positive step prevents
    // an endless loop.
    while (s.fixedAccumulator + 1e-7 >= Time::fixedDeltaTime && Time::fixedDeltaTime > 0) {
        s.fixedAccumulator -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedStep = true;
        // Code run inside the step reads the fixed step as deltaTime; the frame's own value is put
        // back afterwards.
        Time::deltaTime = Time::fixedDeltaTime;
        for (size_t i = 0; i < s.live.size(); ++i) {
            Behaviour* b = s.live[i];
            // Since `started` is set further down, the first FixedUpdate comes in a later frame
            // than Start.
            if (b && b->started && !b->destroying && b->IsActiveAndEnabled()) b->FixedUpdate();
        }
        RunPhase(EnginePhase::FixedStep);
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }

    // Start, then Update
    for (size_t i = 0; i < s.live.size(); ++i) {
        Behaviour* b = s.live[i];
        if (b && !b->started && b->awoken && !b->destroying && b->IsActiveAndEnabled()) {
            b->started = true;
            b->Start();
        }
    }
    // A separate loop, so every Start due this frame has run before the first Update.
    for (size_t i = 0; i < s.live.size(); ++i) {
        Behaviour* b = s.live[i];
        if (b && b->started && !b->destroying && b->IsActiveAndEnabled()) b->Update();
    }
    RunPhase(EnginePhase::Update);
    for (size_t i = 0; i < s.live.size(); ++i) {
        Behaviour* b = s.live[i];
        if (b && b->started && !b->destroying && b->IsActiveAndEnabled()) b->LateUpdate();
    }
    RunPhase(EnginePhase::LateUpdate);

    ProcessDestroys();
    SceneManager::ProcessEndOfFrame();
    // The second call frees what the scene manager's end-of-frame work queued, in the same frame.
    ProcessDestroys();
    // Cleared before Render, so render hooks count as outside the frame and DestroyImmediate frees
    // at once there.
    inFrame = false;
    RunPhase(EnginePhase::Render);
}

void Engine::Advance(double seconds) {
    long frames = std::lround(seconds / Time::FrameSeconds);
    // At 60 frames per second 0.5 s is 30 frames, while 0.001 s rounds to 0 and is raised to 1, so
    // a positive time steps at least once.
    if (frames <= 0 && seconds > 0) frames = 1;
    for (long i = 0; i < frames; ++i) Step();
}

void Engine::Shutdown() {
    if (inFrame) {
        Log::Error("Engine::Shutdown called from inside a frame; ignored");
        return;
    }
    // Scenes go first, so the shutdown hooks run after the OnDestroy calls of the objects unloaded
    // here.
    SceneManager::UnloadAll();
    ProcessDestroys();
    // Modules free what their torn-down owners left behind (a paused routine waits for a tick that never comes).
    auto& s = S();
    for (size_t i = 0; i < s.shutdownHooks.size(); ++i) s.shutdownHooks[i]();
    MainThreadQueue::ResetForTests();  // answers still queued would reach torn-down objects
    MergeAdded();
}

void Engine::ResetForTests() {
    auto& s = S();
    SceneManager::ResetForTests();
    ProcessDestroys();
    for (size_t i = 0; i < s.resetHooks.size(); ++i) s.resetHooks[i]();  // a hook may add another
    // Whatever the reset hooks left queued is dropped without being run. Phase hooks from AddHook
    // stay registered.
    s.pendingAwake.clear();
    s.destroyNodes.clear();
    s.destroyComponents.clear();
    s.fixedAccumulator = 0;
    MainThreadQueue::ResetForTests();
    Application::ResetForTests();
    Time::Reset();
    MergeAdded();
}

}  // namespace engine
