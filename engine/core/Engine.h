#pragma once
// The main loop, one thread, deterministic: Step() runs one frame (order in Behaviour.h).
// Engine modules (input, physics, tweens, routines, render) plug in through phase hooks.
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {

class Node;
class Component;
class Behaviour;
class BuildScope;
class SceneManager;

enum class EnginePhase {
    FrameStart,  // after the clock moved: input, asynchronous loads
    FixedStep,   // after the behaviours' FixedUpdate, once per fixed step: physics, fixed tweens
    Update,      // after the behaviours' Update: routines, tweens, delayed calls
    LateUpdate,  // after the behaviours' LateUpdate: late tweens, cameras
    Render,      // after deferred destroys
};

class Engine final {
public:
    // Frames
    static void Step();                   // one frame of exactly 1/60 s
    static void Step(float seconds);      // one frame of the given real length (window mode), capped at 0.1 s
    static void Advance(double seconds);  // whole 1/60 s frames until that much game time has passed
    static bool InFrame() { return inFrame; }

    // Destruction, deferred to the end of the frame; safe to call twice and with null
    static void Destroy(Node* node);
    static void Destroy(Component* component);
    // Frees the subtree now, outside a frame only (a test's setup, a configuration check); inside a frame it is
    // refused with an error and the node goes the Destroy way, at the frame's end.
    static void DestroyImmediate(Node* node);
    template <class T>
    static void Destroy(const Handle<T>& h) {
        if (auto* p = h.Get()) Destroy(p);
    }

    // Hooks. A phase runs its hooks lower order first; each runs until its token goes, so one that serves the
    // whole process keeps its token in a static.
    [[nodiscard]] static Subscription AddHook(EnginePhase phase, std::function<void()> fn, int order = 0);
    static void AddResetHook(std::function<void()> fn);     // run by ResetForTests, in order of adding
    static void AddShutdownHook(std::function<void()> fn);  // run by Shutdown once every scene is gone
    static void ResetForTests();  // tears down every scene and module state; keeps registered builders and hooks
    static void Shutdown();       // end of a run: every scene torn down before the process's statics go

    // Queries
    static size_t BehaviourCount();  // registered and not yet freed

private:
    // The behaviour registry and lifecycle calls, reached only by nodes, behaviours, build scopes and scenes.
    friend class Node;
    friend class Behaviour;
    friend class BuildScope;
    friend class SceneManager;
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    static void QueueAwake(Behaviour* b);
    static void FlushAwake();
    static void RunAwakeAndEnable(Behaviour* b);
    static void RunEnable(Behaviour* b);
    static void RunDisable(Behaviour* b);
    static void TearDown(Node* node);  // OnDisable/OnDestroy bottom-up, no freeing

    static void RemoveHook(int id);
    static void RunPhase(EnginePhase phase);
    static void MergeAdded();
    static void ProcessDestroys();
    static inline bool inFrame = false;
};

}  // namespace engine
