#pragma once
// Scenes are builders registered by name. Loading replaces the active scene; objects marked
// DontDestroyOnLoad live in a persistent scene that survives loads.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/building/TypeIndex.h"

namespace engine {

// A running asynchronous load: progress rises over several frames to 0.9, then the scene activates.
struct AsyncOperation {
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    std::function<void()> completed;  // called once, after the new scene's objects woke
    std::string sceneName;
};

class SceneManager final {
public:
    using Builder = std::function<void()>;  // creates the scene's root nodes
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);

    // Loads now when called outside a frame; inside a frame, at the frame's end (never under a running caller).
    static void LoadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    static Scene* ActiveScene();
    static Scene* PersistentScene();
    static void DontDestroyOnLoad(Node* node);  // makes the node a root of the persistent scene

    static inline Event<Scene&> sceneLoaded;  // after its objects woke

    // Lookups over the active and the persistent scene
    static Node* Find(std::string_view name);  // an active node with this name, or a path "a/b"
    static Node* FindIncludingInactive(std::string_view name);
    static Node* FindWithTag(std::string_view tag);  // active only
    static std::vector<Node*> FindGameObjectsWithTag(std::string_view tag);
    static void ForEachNode(const std::function<void(Node&)>& fn, bool includeInactive);
    // The walk's answer (the active scene before the persistent one, pre-order, subtrees being destroyed
    // skipped, the first matching component of a node, woken or not) without walking while at most one
    // component of the type lives.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        const auto& candidates = TypeIndex::Candidates(TypeIndex::SlotOf<T>());
        if (candidates.empty()) return nullptr;
        if (candidates.size() == 1)
            return WalkWouldReach(*candidates[0], includeInactive) ? dynamic_cast<T*>(candidates[0]) : nullptr;
        return FindObjectOfTypeByWalk<T>(includeInactive);
    }
    template <class T>
    static T* FindObjectOfTypeByWalk(bool includeInactive = false) {
        T* found = nullptr;
        ForEachNodeUntil([&](Node& n) {
            if (!includeInactive && !n.ActiveInHierarchy()) return false;
            found = n.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        // The walk's order only matters from two on.
        if (TypeIndex::Candidates(TypeIndex::SlotOf<T>()).size() <= 1) return LiveObjectsOfType<T>(includeInactive);
        std::vector<T*> out;
        ForEachNode(
            [&](Node& n) {
                for (auto* c : n.GetComponents<T>()) out.push_back(c);
            },
            includeInactive);
        return out;
    }
    // What the walk would find, in no set order and without walking: for checks that need no order.
    template <class T>
    static std::vector<T*> LiveObjectsOfType(bool includeInactive = false) {
        std::vector<T*> out;
        for (Component* c : TypeIndex::Candidates(TypeIndex::SlotOf<T>()))
            if (WalkWouldReach(*c, includeInactive)) out.push_back(dynamic_cast<T*>(c));
        return out;
    }

private:
    // The frame's scene work, driven by the engine's frame, Shutdown and ResetForTests.
    friend class Engine;
    static void ProcessFrame();       // advances asynchronous loads
    static void ProcessEndOfFrame();  // runs a deferred load
    static void UnloadAll();          // tears every scene down now, the persistent one too (end of a run)
    static void ResetForTests();      // UnloadAll, forgets nothing registered

    static bool WalkWouldReach(const Component& component, bool includeInactive);
    static bool ForEachNodeUntil(const std::function<bool(Node&)>& fn);
    static void DoLoad(const std::string& name);
    static void DestroySceneNow(Scene& scene);
};

}  // namespace engine
