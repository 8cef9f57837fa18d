/*
 * Keeps the attached colliders and the touching trigger pairs in one static state, and answers ray
 * queries by a linear scan of the colliders. The trigger step builds a new pair set, compares it
 * with the stored one to choose enter, stay or exit, stores the new set and only then calls
 * behaviours. Those callbacks may end pairs through EndPairsOf, so messages run from a separate
 * list and are checked against the stored set. Registering the first collider installs the hooks
 * for the fixed step, the engine reset and the pointer.
 */
#include "engine/physics/Physics.h"

#include <algorithm>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/BehaviourCalls.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldPointer.h"

namespace engine {

namespace {

using PairKey = std::pair<uint64_t, uint64_t>;  // instance ids, smaller first

struct Pair {
    // Handles rather than pointers: a callback may destroy a collider while its pair still waits
    // in a message list, and the handle then reads null.
    Handle<Collider> a, b;
};

struct State {
    std::vector<Collider*> colliders;  // every attached collider; each knows its slot
    std::map<PairKey, Pair> touching;
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

PairKey KeyOf(const Collider& a, const Collider& b) {
    uint64_t x = a.InstanceId(), y = b.InstanceId();
    // Ordering the ids gives (7, 3) and (3, 7) the same key, so a pair is found whichever collider
    // comes first.
    return x < y ? PairKey{x, y} : PairKey{y, x};
}

bool HitsTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && Physics::queriesHitTriggers);
}

Node* BodyNode(const Collider& c) {
    auto* body = c.GetNode()->GetComponentInParent<Rigidbody>();
    return body ? body->GetNode() : nullptr;
}

bool BoundsTouch(const Bounds& a, const Bounds& b) {
    glm::vec3 d = glm::abs(a.center - b.center);
    glm::vec3 r = a.extents + b.extents;
    // Inclusive, so bounds that only share a face still go on to the exact test.
    return d.x <= r.x && d.y <= r.y && d.z <= r.z;
}

enum class Phase { Enter, Stay, Exit };

// Trigger messages go to the collider's node and, when the body sits on a parent, to the body's node too.
void Send(Collider& self, Collider& other, Phase phase) {
    Node* own = self.GetNode();
    Node* body = BodyNode(self);
    auto call = [&](Behaviour& b) {
        switch (phase) {
            case Phase::Enter:
                b.OnTriggerEnter(other);
                break;
            case Phase::Stay:
                b.OnTriggerStay(other);
                break;
            case Phase::Exit:
                b.OnTriggerExit(other);
                break;
        }
    };
    // Taken before the first callback, which may destroy the other collider or the body's node.
    // otherAlive is tested again for each behaviour, because the one before it may have destroyed
    // the collider.
    Handle<Collider> otherAlive(&other);
    Handle<Node> bodyAlive(body);
    detail::CallBehaviours(own, [&](Behaviour& b) {
        if (otherAlive) call(b);
    });
    // A body on the collider's own node was already reached by the first pass; a second would
    // deliver the message twice.
    if (body && body != own && bodyAlive)
        detail::CallBehaviours(body, [&](Behaviour& b) {
            if (otherAlive) call(b);
        });
}

// Enter and stay stop as soon as a callee ends the pair (it gets its exit from EndPairsOf instead).
void SendBoth(const PairKey& key, const Pair& pair, Phase phase) {
    // Exits skip the lookup because their keys have already left the touching set when they are
    // sent. The others repeat it before the second Send, since the first may have ended the pair.
    auto stillTouching = [&] { return phase == Phase::Exit || S().touching.contains(key); };
    if (pair.a && pair.b && stillTouching()) Send(*pair.a, *pair.b, phase);
    if (pair.a && pair.b && stillTouching()) Send(*pair.b, *pair.a, phase);
}

}  // namespace

bool Physics::LayerInMask(int layer, uint32_t layerMask) {
    // The range test must come first: shifting a 32-bit value by a negative amount or by 32 or
    // more is undefined.
    return layer >= 0 && layer < 32 && ((layerMask >> layer) & 1u) != 0;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction triggers) {
    bool withTriggers = HitsTriggers(triggers);
    const Collider* best = nullptr;
    Collider::SurfaceHit bestHit{};
    for (Collider* c : S().colliders) {
        if (!c->IsLive() || (!withTriggers && c->IsTrigger()) || !LayerInMask(c->GetNode()->Layer(), layerMask))
            continue;
        // The best distance so far becomes the limit, so later colliders need not report farther
        // hits. The strict comparison below leaves a tie with the collider attached first: hits at
        // 4, 4 and 3 pick the third, hits at 4 and 4 the first.
        float limit = best ? bestHit.distance : maxDistance;
        if (auto h = c->IntersectRay(ray, limit); h && (!best || h->distance < bestHit.distance)) {
            best = c;
            bestHit = *h;
        }
    }
    if (!best) return false;
    auto* found = const_cast<Collider*>(best);
    hit.collider = found;
    hit.node = found->GetNode();
    hit.point = bestHit.point;
    hit.normal = bestHit.normal;
    hit.distance = bestHit.distance;
    return true;
}

bool Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
    RaycastHit ignored;
    return Raycast(ray, ignored, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    bool withTriggers = HitsTriggers(triggers);
    std::vector<std::pair<Collider*, Collider::SurfaceHit>> found;
    for (Collider* c : S().colliders) {
        if (!c->IsLive() || (!withTriggers && c->IsTrigger()) || !LayerInMask(c->GetNode()->Layer(), layerMask))
            continue;
        if (auto h = c->IntersectRay(ray, maxDistance)) found.emplace_back(c, *h);
    }
    // Equal distances keep a stable order: the collider attached first comes first.
    std::stable_sort(found.begin(), found.end(),
                     [](auto& x, auto& y) { return x.second.distance < y.second.distance; });
    std::vector<RaycastHit> out;
    out.reserve(found.size());
    for (auto& [c, h] : found) out.push_back({c, c->GetNode(), h.point, h.normal, h.distance});
    return out;
}

void Physics::SimulateTriggers() {
    auto& s = S();
    std::vector<Collider*> live;
    for (Collider* c : s.colliders)
        if (c->IsLive()) live.push_back(c);

    std::map<PairKey, Pair> now;
    for (size_t i = 0; i < live.size(); ++i) {
        Collider* a = live[i];
        Bounds ba = a->WorldBounds();
        for (size_t j = i + 1; j < live.size(); ++j) {
            Collider* b = live[j];
            // Cheap rejections come first: two solids, or two colliders on one node, are dropped
            // before b's bounds are computed, and the exact test runs only when the bounds meet.
            if (!a->IsTrigger() && !b->IsTrigger()) continue;
            if (a->GetNode() == b->GetNode()) continue;
            if (!BoundsTouch(ba, b->WorldBounds()) || !a->Overlaps(*b)) continue;
            // A body on either side is enough; without one, even two overlapping triggers form no
            // pair.
            if (!BodyNode(*a) && !BodyNode(*b)) continue;
            now.emplace(KeyOf(*a, *b), Pair{a, b});
        }
    }

    struct Message {
        PairKey key;
        Pair pair;
        Phase phase;
    };
    // Exits are queued ahead of enters and stays. With A-B and A-D stored and A-B and A-C found
    // now, A-D gets an exit, A-B a stay and A-C an enter.
    std::vector<Message> messages;
    for (auto& [key, pair] : s.touching)
        if (!now.contains(key)) messages.push_back({key, pair, Phase::Exit});
    for (auto& [key, pair] : now)
        messages.push_back({key, pair, s.touching.contains(key) ? Phase::Stay : Phase::Enter});
    // Stored before the first callback so that EndPairsOf, called from inside one, works on this
    // step's pairs. It cannot move further up, because the phases above are chosen against the old
    // set.
    s.touching = std::move(now);

    // A callee may disable a collider, which ends its pairs at once; later messages of such a pair are dropped.
    for (auto& m : messages) SendBoth(m.key, m.pair, m.phase);
}

size_t Physics::TouchingPairCount() { return S().touching.size(); }

void Physics::EndPairsOf(Collider& c) {
    auto& s = S();
    // Pairs leave the set before their exits are sent, so a callback that disables the other side
    // finds them gone and no exit goes out twice. The separate list also keeps the map iteration
    // clear of changes made by callbacks.
    std::vector<std::pair<PairKey, Pair>> ended;
    for (auto it = s.touching.begin(); it != s.touching.end();) {
        if (it->second.a == &c || it->second.b == &c) {
            ended.emplace_back(it->first, it->second);
            it = s.touching.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& [key, pair] : ended) SendBoth(key, pair, Phase::Exit);
}

void Physics::EnsureInstalled() {
    auto& s = S();
    if (s.installed) return;
    s.installed = true;
    static const Subscription triggerHook = Engine::AddHook(EnginePhase::FixedStep, [] { SimulateTriggers(); });
    // A reset drops the pairs without sending exits. The collider list stays, since attached
    // colliders still hold their slots in it.
    Engine::AddResetHook([] {
        S().touching.clear();
        WorldPointer::Reset();
    });
    WorldPointer::Install();
}

void Physics::Register(Collider* c) {
    EnsureInstalled();
    auto& s = S();
    // The index it is about to take, which lets Unregister find it without a search.
    c->registryIndex = static_cast<long>(s.colliders.size());
    s.colliders.push_back(c);
}

void Physics::Unregister(Collider* c) {
    auto& s = S();
    long i = c->registryIndex;
    // The slot is checked against the pointer, so a collider that is not registered, with index -1
    // for example, removes nothing from the list.
    if (i >= 0 && i < static_cast<long>(s.colliders.size()) && s.colliders[i] == c) {
        // Keep attachment order (ties in RaycastAll depend on it): erase rather than swap.
        s.colliders.erase(s.colliders.begin() + i);
        // Colliders behind the gap moved down by one: removing slot 1 of four turns the old slots
        // 2 and 3 into 1 and 2.
        for (size_t k = i; k < s.colliders.size(); ++k) s.colliders[k]->registryIndex = static_cast<long>(k);
    }
    c->registryIndex = -1;
    // Remaining pairs are dropped silently; for their exits to be heard, EndPairsOf has to run
    // before this.
    std::erase_if(s.touching, [c](auto& kv) { return kv.second.a == c || kv.second.b == c; });
}

size_t Physics::ColliderCount() { return S().colliders.size(); }

}  // namespace engine
