/*
 * Folds the canvas groups on a node and its ancestors into one State, starting from full alpha
 * with both switches on.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>
#include <vector>

#include "engine/core/Node.h"

namespace engine {

void CanvasGroup::SetAlphaValue(float value) { alpha = std::clamp(value, 0.0f, 1.0f); }

CanvasGroup::State CanvasGroup::Apply(State above, const Node* node) {
    for (const auto& component : node->Components()) {
        auto* group = dynamic_cast<CanvasGroup*>(component.get());
        if (group && !group->IsDestroying() && group->Enabled()) above = Apply(above, *group);
    }
    return above;
}

CanvasGroup::State CanvasGroup::Apply(State above, const CanvasGroup& group) {
    // The reset drops only what was folded in before. This group's own values still count, so
    // alpha 0.8 below 0.5 gives 0.8, not 0.4.
    if (group.ignoreParentGroups) above = State{};
    above.alpha *= group.alpha;
    above.interactable = above.interactable && group.interactable;
    above.blocksRaycasts = above.blocksRaycasts && group.blocksRaycasts;
    return above;
}

CanvasGroup::State CanvasGroup::Inherited(const Node* node) {
    std::vector<const Node*> chain;
    // Collected upward but folded from the root down, because a reset must discard the groups
    // above it and not those below.
    for (const Node* n = node; n; n = n->Parent()) chain.push_back(n);
    State state;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = Apply(state, *it);
    return state;
}

}  // namespace engine
