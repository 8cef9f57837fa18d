#pragma once
// Calls a hook on every active and enabled behaviour of a node, over a snapshot of handles, so a callee
// may add, remove or destroy components (or the node) while the calls run.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"

namespace engine::detail {

template <class Fn>
void CallBehaviours(Node* node, Fn&& fn) {
    if (!node || node->IsDestroying()) return;
    std::vector<Handle<Behaviour>> targets;
    for (auto& c : node->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) targets.emplace_back(b);
    for (auto& h : targets) {
        Behaviour* b = h.Get();
        if (b && !b->IsDestroying() && b->IsActiveAndEnabled()) fn(*b);
    }
}

}  // namespace engine::detail
