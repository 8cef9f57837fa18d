#pragma once
// Owns every tween and advances them from the engine's phases: Normal tweens after the behaviours'
// Update, Late ones after LateUpdate, Fixed ones on each physics step; unscaled tweens ignore
// Time::timeScale. Engine::ResetForTests forgets every tween without running callbacks.
//
// Group commands act on top-level tweens: a tween inside a sequence goes with its sequence (give the
// sequence the id or target to reach it). Each returns how many tweens it touched.
#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/shapes/Ease.h"

namespace engine {

class Tween;
class TweenCore;

class TweenManager final {
public:
    // By id
    static int Kill(const TweenId& id, bool complete = false);  // complete: apply the end and fire OnComplete first
    static int Complete(const TweenId& id);
    static int Pause(const TweenId& id);
    static int Play(const TweenId& id);
    static int Restart(const TweenId& id);  // from the start, including the delay, and playing
    static int Rewind(const TweenId& id);   // back to the start values, paused

    // By target (the node or component a tween writes to, or the one given with SetTarget)
    static int KillTarget(const Object* target, bool complete = false);
    static int CompleteTarget(const Object* target);
    static int PauseTarget(const Object* target);
    static int PlayTarget(const Object* target);
    static int RestartTarget(const Object* target);
    static int RewindTarget(const Object* target);

    // Everything
    static int KillAll(bool complete = false);
    static int PauseAll();
    static int PlayAll();

    // Queries
    static int CountOf(const Object* target);  // live top-level tweens of the target
    static bool IsTweening(const Object* target) { return CountOf(target) > 0; }
    static int CountById(const TweenId& id);
    static int ActiveCount();  // live top-level tweens

    // Settings
    static Ease DefaultEase() { return defaultEase; }  // of every new tween; sequences start Linear
    static void SetDefaultEase(Ease ease) { defaultEase = ease; }

private:
    // Reached by the tween classes only; Engine::ResetForTests forgets every tween through the reset hook.
    friend class Tween;
    friend class Sequence;
    friend class TweenCore;
    friend class SequenceCore;
    static Tween Register(std::unique_ptr<TweenCore> core);
    static TweenCore* Resolve(uint32_t slot, uint32_t generation);  // null once freed
    static void UpdateKind(UpdateType kind, double scaledDelta, double unscaledDelta);
    static void SetUpdateType(TweenCore& core, UpdateType kind);  // moves it to that phase's list
    static void MarkDirty() { dirty = true; }                     // a tween was killed or put in a sequence
    static void ResetForTests();

    static void EnsureHooked();
    static void Compact();
    static void Free(TweenCore* core);
    template <class Pred, class Fn>
    static int ForEachRoot(Pred pred, Fn fn);

    static inline Ease defaultEase = Ease::OutQuad;
    static inline bool dirty = false;
};

}  // namespace engine
