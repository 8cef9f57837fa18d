/*
 * Holds the active scene and a persistent one that survives loads, replaces the active one by
 * running a registered builder, and searches both. A load requested inside a frame is stored for
 * ProcessEndOfFrame, so running code keeps its nodes until then; outside a frame it runs at once.
 * Asynchronous loads gain progress in ProcessFrame and are also finished in ProcessEndOfFrame. The
 * searches share one walk that leaves out nodes being destroyed.
 */
#include "engine/core/SceneManager.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/common/Log.h"

namespace engine {

namespace {

struct State {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Untitled");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::string deferredLoad;
    std::vector<std::shared_ptr<AsyncOperation>> loads;
};

// A function static is built on first use, so builders can be registered from other files' static
// initializers.
State& S() {
    static State s;
    return s;
}

constexpr float AsyncStep = 0.15f;  // progress per frame; a load spans several frames

}  // namespace

void SceneManager::DestroySceneNow(Scene& scene) {
    // Handles: a root's OnDisable may free another root on the spot.
    auto rootNodes = scene.RootNodes();
    std::vector<Handle<Node>> roots(rootNodes.begin(), rootNodes.end());
    // The clear below comes only after every root has had its callbacks, which may look at other
    // roots.
    for (auto& r : roots)
        if (r) Engine::TearDown(r.Get());
    scene.roots.clear();
}

void SceneManager::Register(std::string name, Builder builder) { S().builders[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

Scene* SceneManager::ActiveScene() { return S().active.get(); }
Scene* SceneManager::PersistentScene() { return S().persistent.get(); }

void SceneManager::DoLoad(const std::string& name) {
    auto& s = S();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Log::Error("SceneManager: no scene named \"" + name + "\"");
        return;
    }
    // An unknown name has returned by now, leaving the old scene intact. The new scene must be
    // active before the builder runs, because Node::Create puts roots into the active scene.
    DestroySceneNow(*s.active);
    s.active = std::make_unique<Scene>(name);
    {
        BuildScope scope;
        it->second();
    }
    sceneLoaded.Raise(*s.active);
}

void SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        Log::Error("SceneManager: no scene named \"" + std::string(name) + "\"");
        return;
    }
    // Inside a frame the last valid name wins, since each call overwrites the stored one.
    if (Engine::InFrame())
        S().deferredLoad = std::string(name);
    else
        DoLoad(std::string(name));
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    op->sceneName = std::string(name);
    if (!Has(name)) {
        Log::Error("SceneManager: no scene named \"" + std::string(name) + "\"");
        return op;
    }
    S().loads.push_back(op);
    return op;
}

void SceneManager::ProcessFrame() {
    // Progress waits at 0.9 for activation: from 0, steps of 0.15 get there on the sixth call.
    for (auto& op : S().loads)
        if (op->progress < 0.9f) op->progress = std::min(0.9f, op->progress + AsyncStep);
}

void SceneManager::ProcessEndOfFrame() {
    auto& s = S();
    if (!s.deferredLoad.empty()) {
        // Taken out before loading, so a name stored during the load is not cleared with this one.
        std::string name = std::move(s.deferredLoad);
        s.deferredLoad.clear();
        DoLoad(name);
    }
    // Finished operations are collected first, because a builder or completed callback may call
    // LoadSceneAsync and grow loads during the loop.
    std::vector<std::shared_ptr<AsyncOperation>> finished;
    std::erase_if(s.loads, [&](auto& op) {
        if (op->progress >= 0.9f && op->allowSceneActivation) {
            finished.push_back(op);
            return true;
        }
        return false;
    });
    for (auto& op : finished) {
        DoLoad(op->sceneName);
        op->progress = 1;
        op->isDone = true;
        if (op->completed) op->completed();
    }
}

// Moves the whole tree of the node's root, not just the node. Detaching comes before the scene
// pointers change, since it finds the owning list through them.
void SceneManager::DontDestroyOnLoad(Node* node) {
    if (!node) return;
    Node* root = node->Root();
    auto& s = S();
    if (root->scene == s.persistent.get()) return;
    auto owned = root->DetachFromOwner();
    if (!owned) return;
    std::function<void(Node&)> setScene = [&](Node& n) {
        n.scene = s.persistent.get();
        for (auto& c : n.children) setScene(*c);
    };
    setScene(*root);
    s.persistent->roots.push_back(std::move(owned));
}

// Answers for one component what the walk below would decide: a destroying ancestor hides
// everything under it, and a node in neither scene is not reached.
bool SceneManager::WalkWouldReach(const Component& component, bool includeInactive) {
    if (component.IsDestroying()) return false;
    const Node* node = component.GetNode();
    if (!includeInactive && !node->ActiveInHierarchy()) return false;
    for (const Node* n = node; n; n = n->Parent())
        if (n->IsDestroying()) return false;
    const Scene* scene = node->GetScene();
    return scene == S().active.get() || scene == S().persistent.get();
}

// Visits parents before children and the active scene before the persistent one. Roots are copied
// and children indexed afresh, so fn may add nodes, but it must not free one being walked.
bool SceneManager::ForEachNodeUntil(const std::function<bool(Node&)>& fn) {
    std::function<bool(Node&)> walk = [&](Node& n) {
        if (n.IsDestroying()) return false;
        if (fn(n)) return true;
        for (size_t i = 0; i < n.ChildCount(); ++i)
            if (walk(*n.Child(i))) return true;
        return false;
    };
    for (Scene* scene : {S().active.get(), S().persistent.get()})
        for (auto* r : scene->RootNodes())
            if (walk(*r)) return true;
    return false;
}

void SceneManager::ForEachNode(const std::function<void(Node&)>& fn, bool includeInactive) {
    ForEachNodeUntil([&](Node& n) {
        if (includeInactive || n.ActiveInHierarchy()) fn(n);
        return false;
    });
}

// For "a/b/c" only the first active root named a is tried; Node::Find follows the rest, and an
// inactive target gives null.
Node* SceneManager::Find(std::string_view name) {
    if (name.find('/') != std::string_view::npos) {
        auto slash = name.find('/');
        Node* root = nullptr;
        ForEachNodeUntil([&](Node& n) {
            if (!n.Parent() && n.ActiveInHierarchy() && n.Name() == name.substr(0, slash)) root = &n;
            return root != nullptr;
        });
        Node* found = root ? root->Find(name.substr(slash + 1)) : nullptr;
        return found && found->ActiveInHierarchy() ? found : nullptr;
    }
    Node* found = nullptr;
    ForEachNodeUntil([&](Node& n) {
        if (n.ActiveInHierarchy() && n.Name() == name) found = &n;
        return found != nullptr;
    });
    return found;
}

Node* SceneManager::FindIncludingInactive(std::string_view name) {
    Node* found = nullptr;
    ForEachNodeUntil([&](Node& n) {
        if (n.Name() == name) found = &n;
        return found != nullptr;
    });
    return found;
}

Node* SceneManager::FindWithTag(std::string_view tag) {
    Node* found = nullptr;
    ForEachNodeUntil([&](Node& n) {
        if (n.ActiveInHierarchy() && n.Tag() == tag) found = &n;
        return found != nullptr;
    });
    return found;
}

std::vector<Node*> SceneManager::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Node*> out;
    ForEachNode(
        [&](Node& n) {
            if (n.Tag() == tag) out.push_back(&n);
        },
        false);
    return out;
}

// Unfinished operations are dropped without their completed callback; registered builders stay.
void SceneManager::UnloadAll() {
    auto& s = S();
    DestroySceneNow(*s.active);
    DestroySceneNow(*s.persistent);
    s.active = std::make_unique<Scene>("Untitled");
    s.persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    s.deferredLoad.clear();
    s.loads.clear();
}

void SceneManager::ResetForTests() { UnloadAll(); }

}  // namespace engine
