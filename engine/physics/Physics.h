#pragma once
// Ray queries against every live collider, and the trigger step.
// Triggers: each fixed step (after the behaviours' FixedUpdate) the overlapping pairs where at least one
// side is a trigger and at least one side has a Rigidbody (on the collider's node or a parent) are found.
// Each side's behaviours, on the collider's node and on the body's node when that is a parent, get
// OnTriggerEnter once when a pair starts touching, OnTriggerStay every later step, OnTriggerExit once when
// it stops, each with the other side's collider. Disabling or deactivating a side ends its pairs at once,
// inside that call; destroying one ends them at the next step or at the frame's end, whichever comes first.
// Either way both colliders still exist when the exits run; behaviours on a node being destroyed or
// deactivated are not called. Making a trigger solid ends its pairs at the next step.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/common/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics final {
public:
    static constexpr uint32_t AllLayers = 0xFFFFFFFFu;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static inline bool queriesHitTriggers = true;  // what UseGlobal means

    // Rays; a ray that starts inside a collider does not hit that collider.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, uint32_t layerMask = AllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, uint32_t layerMask = AllLayers);
    static std::vector<RaycastHit> RaycastAll(
        const Ray& ray, float maxDistance = Infinity, uint32_t layerMask = AllLayers,
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);  // nearest first
    static bool LayerInMask(int layer, uint32_t layerMask);                      // layers outside 0..31 are in no mask

    // Triggers
    static size_t TouchingPairCount();

    // Queries
    static size_t ColliderCount();  // registered, live or not; a freed collider is gone

private:
    friend class Collider;          // colliders register themselves and end their pairs
    static void EnsureInstalled();  // adds the engine hooks once; colliders call it when attached
    static void Register(Collider* c);
    static void Unregister(Collider* c);
    static void EndPairsOf(Collider& c);  // sends the exits of its pairs now (it is being disabled or destroyed)
    static void SimulateTriggers();       // one trigger step, from the fixed-step hook
};

}  // namespace engine
