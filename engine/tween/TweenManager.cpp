/*
 * Owns the running tweens in reusable slots and hands out index-and-generation handles that
 * Resolve turns back into cores. Register files a new core under its update type, and the engine
 * hooks then advance each list once per phase through UpdateKind. Killed, adopted or moved tweens
 * stay in the lists, skipped, until Compact removes them, which waits until no update or bulk
 * command is on the stack. The commands by id, by target or for all tweens share ForEachRoot,
 * which touches top-level tweens only, so steps inside a sequence are neither matched nor counted.
 */
#include "engine/tween/TweenManager.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/runtime/Time.h"
#include "engine/tween/Tween.h"
#include "engine/tween/internal/TweenCore.h"

namespace engine {

namespace {

struct Slot {
    // Held by pointer so the core keeps its address when slots grows; roots stores raw pointers to
    // it.
    std::unique_ptr<TweenCore> core;
    uint32_t generation = 1;  // bumped when the slot is freed, so old handles read as gone
};

struct State {
    std::vector<Slot> slots;
    std::vector<uint32_t> freeSlots;
    // Top-level tweens per UpdateType, in creation order; killed, adopted and moved ones leave at Compact.
    std::vector<TweenCore*> roots[3];
    int updating = 0;  // nesting depth of UpdateKind; freeing waits until it is 0
    bool hooked = false;
};

// Built on first call, so a tween created during static initialisation still finds it ready.
State& S() {
    static State s;
    return s;
}

bool IsLiveRoot(const TweenCore* c) { return !c->killed && !c->parent; }

// The flag for one list in TweenCore::lists, which records the root lists that still hold a
// pointer to the core.
uint8_t Bit(UpdateType kind) { return static_cast<uint8_t>(1u << static_cast<int>(kind)); }

// Every live top-level tween once: each is counted in the list of its current update type.
template <class Fn>
void ForEachLiveRoot(Fn fn) {
    for (int k = 0; k < 3; ++k)
        for (TweenCore* c : S().roots[k])
            if (IsLiveRoot(c) && static_cast<int>(c->updateType) == k) fn(c);
}

}  // namespace

void TweenManager::EnsureHooked() {
    auto& s = S();
    if (s.hooked) return;
    s.hooked = true;
    // The subscriptions are static and hooked is not cleared by ResetForTests, so each hook is
    // added once per process.
    static const Subscription updateHook = Engine::AddHook(
        EnginePhase::Update, [] { UpdateKind(UpdateType::Normal, Time::deltaTime, Time::unscaledDeltaTime); });
    static const Subscription lateHook = Engine::AddHook(
        EnginePhase::LateUpdate, [] { UpdateKind(UpdateType::Late, Time::deltaTime, Time::unscaledDeltaTime); });
    // A physics step is fixedDeltaTime of game time; steps do not happen while time stands still.
    static const Subscription fixedHook = Engine::AddHook(
        EnginePhase::FixedStep, [] { UpdateKind(UpdateType::Fixed, Time::fixedDeltaTime, Time::fixedDeltaTime); });
    Engine::AddResetHook([] { ResetForTests(); });
}

// Takes ownership and reuses the most recently freed slot before growing. The slot's current
// generation goes into both the core and the handle.
Tween TweenManager::Register(std::unique_ptr<TweenCore> core) {
    EnsureHooked();
    auto& s = S();
    uint32_t index;
    if (!s.freeSlots.empty()) {
        index = s.freeSlots.back();
        s.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(s.slots.size());
        s.slots.emplace_back();
    }
    Slot& slot = s.slots[index];
    core->slot = index;
    core->generation = slot.generation;
    core->lists = Bit(core->updateType);
    s.roots[static_cast<int>(core->updateType)].push_back(core.get());
    slot.core = std::move(core);
    return Tween(index, slot.generation);
}

// If slot 3 is freed at generation 1, it moves to 2, so an old handle (3, 1) gives null here even
// after a new tween takes the slot.
TweenCore* TweenManager::Resolve(uint32_t index, uint32_t generation) {
    auto& s = S();
    if (index >= s.slots.size()) return nullptr;
    Slot& slot = s.slots[index];
    return (slot.generation == generation && slot.core) ? slot.core.get() : nullptr;
}

void TweenManager::UpdateKind(UpdateType kind, double scaledDelta, double unscaledDelta) {
    auto& s = S();
    ++s.updating;
    // Tweens started by a callback during this pass wait for the next one.
    auto& list = s.roots[static_cast<int>(kind)];
    const size_t count = list.size();
    // Indexed rather than iterated, because a callback that starts a tween may push to this list
    // and reallocate it. Nothing is removed meanwhile, since compaction waits for updating to
    // reach 0.
    for (size_t i = 0; i < count; ++i) {
        TweenCore* c = list[i];
        if (!IsLiveRoot(c) || c->updateType != kind) continue;
        c->Advance(c->unscaled ? unscaledDelta : scaledDelta);
    }
    --s.updating;
    if (s.updating == 0) Compact();
}

// Frees the children first, while the core that leads to them still exists. The core must already
// be out of every root list, or a dangling pointer would remain there.
void TweenManager::Free(TweenCore* core) {
    auto& s = S();
    core->ForEachChild([](TweenCore& child) { Free(&child); });
    Slot& slot = s.slots[core->slot];
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;  // 0 is the null handle
    s.freeSlots.push_back(core->slot);
    slot.core.reset();
}

void TweenManager::SetUpdateType(TweenCore& core, UpdateType kind) {
    core.updateType = kind;
    // A nested tween only records the type, as it is in no list of its own. The bit test prevents
    // duplicates: a tween moved from list 0 to 1 has lists 1, then 3, and moving back before
    // compaction finds bit 0 still set and adds nothing.
    if (core.parent || (core.lists & Bit(kind))) return;
    core.lists |= Bit(kind);
    S().roots[static_cast<int>(kind)].push_back(&core);
    dirty = true;  // the old list drops it at the next compaction
}

void TweenManager::Compact() {
    if (!dirty) return;
    dirty = false;
    auto& s = S();
    std::vector<TweenCore*> dead;
    for (int k = 0; k < 3; ++k) {
        auto& list = s.roots[k];
        size_t kept = 0;
        for (TweenCore* c : list) {
            bool stays = !c->parent && !c->killed && static_cast<int>(c->updateType) == k;
            if (stays) {
                // Filters in place, so the survivors keep their creation order.
                list[kept++] = c;
                continue;
            }
            c->lists &= static_cast<uint8_t>(~(1u << k));
            // Waits for the last list to let go, so a core is queued once. With lists 3, the pass
            // over list 0 leaves 2 and the pass over list 1 leaves 0, and only then is it dead.
            if (c->killed && !c->parent && c->lists == 0) dead.push_back(c);  // a sequence frees its own steps
        }
        list.resize(kept);
    }
    // Freed after all lists are filtered, because freeing a sequence also frees its steps, and a
    // newly adopted step may still be in a list not yet walked.
    for (TweenCore* c : dead) Free(c);
}

void TweenManager::ResetForTests() {
    auto& s = S();
    for (auto& list : s.roots) list.clear();
    s.freeSlots.clear();
    dirty = false;
    // Slots are kept and their generations bumped, so handles from before the reset stay inactive.
    for (uint32_t i = 0; i < s.slots.size(); ++i) {
        Slot& slot = s.slots[i];
        if (slot.core) {
            slot.core.reset();
            ++slot.generation;
            if (slot.generation == 0) slot.generation = 1;
        }
        // Pushed from the highest index down: with 3 slots the order is 2, 1, 0, and Register,
        // taking from the back, hands out 0 first.
        s.freeSlots.push_back(static_cast<uint32_t>(s.slots.size() - 1 - i));
    }
    defaultEase = Ease::OutQuad;
}

template <class Pred, class Fn>
int TweenManager::ForEachRoot(Pred pred, Fn fn) {
    auto& s = S();
    // Commands fire callbacks, which may start tweens: walk a snapshot and skip what died on the way.
    std::vector<TweenCore*> matches;
    ForEachLiveRoot([&](TweenCore* c) {
        if (pred(*c)) matches.push_back(c);
    });
    // Holds off compaction, including from nested calls, so the pointers in matches stay valid
    // while callbacks kill tweens.
    ++s.updating;
    int touched = 0;
    for (TweenCore* c : matches) {
        // An earlier callback may have killed this tween or put it in a sequence; it is then
        // skipped and left out of the returned count.
        if (!IsLiveRoot(c)) continue;
        Tween handle(c->slot, c->generation);
        fn(handle);
        ++touched;
    }
    --s.updating;
    if (s.updating == 0) Compact();
    return touched;
}

namespace {
// Keeps a reference, so the id must outlive the predicate. An unset id matches nothing here,
// although two unset ids compare equal.
auto ById(const TweenId& id) {
    return [&id](const TweenCore& c) { return c.id.IsSet() && c.id == id; };
}
// Compares instance ids instead of pointers. A null target gives 0, which matches no tween.
auto ByTarget(const Object* target) {
    uint64_t wanted = target ? target->InstanceId() : 0;
    return [wanted](const TweenCore& c) { return wanted != 0 && c.targetId == wanted && !c.TargetLost(); };
}
auto Any() {
    return [](const TweenCore&) { return true; };
}
}  // namespace

int TweenManager::Kill(const TweenId& id, bool complete) {
    return ForEachRoot(ById(id), [complete](const Tween& t) { t.Kill(complete); });
}
int TweenManager::Complete(const TweenId& id) {
    return ForEachRoot(ById(id), [](const Tween& t) { t.Complete(); });
}
int TweenManager::Pause(const TweenId& id) {
    return ForEachRoot(ById(id), [](const Tween& t) { t.Pause(); });
}
int TweenManager::Play(const TweenId& id) {
    return ForEachRoot(ById(id), [](const Tween& t) { t.Play(); });
}
int TweenManager::Restart(const TweenId& id) {
    return ForEachRoot(ById(id), [](const Tween& t) { t.Restart(); });
}
int TweenManager::Rewind(const TweenId& id) {
    return ForEachRoot(ById(id), [](const Tween& t) { t.Rewind(); });
}

int TweenManager::KillTarget(const Object* target, bool complete) {
    return ForEachRoot(ByTarget(target), [complete](const Tween& t) { t.Kill(complete); });
}
int TweenManager::CompleteTarget(const Object* target) {
    return ForEachRoot(ByTarget(target), [](const Tween& t) { t.Complete(); });
}
int TweenManager::PauseTarget(const Object* target) {
    return ForEachRoot(ByTarget(target), [](const Tween& t) { t.Pause(); });
}
int TweenManager::PlayTarget(const Object* target) {
    return ForEachRoot(ByTarget(target), [](const Tween& t) { t.Play(); });
}
int TweenManager::RestartTarget(const Object* target) {
    return ForEachRoot(ByTarget(target), [](const Tween& t) { t.Restart(); });
}
int TweenManager::RewindTarget(const Object* target) {
    return ForEachRoot(ByTarget(target), [](const Tween& t) { t.Rewind(); });
}

int TweenManager::KillAll(bool complete) {
    return ForEachRoot(Any(), [complete](const Tween& t) { t.Kill(complete); });
}
int TweenManager::PauseAll() {
    return ForEachRoot(Any(), [](const Tween& t) { t.Pause(); });
}
int TweenManager::PlayAll() {
    return ForEachRoot(Any(), [](const Tween& t) { t.Play(); });
}

int TweenManager::CountOf(const Object* target) {
    auto pred = ByTarget(target);
    int n = 0;
    ForEachLiveRoot([&](TweenCore* c) { n += pred(*c) ? 1 : 0; });
    return n;
}

int TweenManager::CountById(const TweenId& id) {
    auto pred = ById(id);
    int n = 0;
    ForEachLiveRoot([&](TweenCore* c) { n += pred(*c) ? 1 : 0; });
    return n;
}

// Paused tweens count too; those whose target is gone do not, even before they are killed.
int TweenManager::ActiveCount() {
    int n = 0;
    ForEachLiveRoot([&](TweenCore* c) { n += c->TargetLost() ? 0 : 1; });
    return n;
}

}  // namespace engine
