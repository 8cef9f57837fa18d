#pragma once
// Alpha and pointer switches for a whole subtree. Children inherit them: the alphas of the groups
// above a graphic multiply, and any group above with Interactable or BlocksRaycasts off turns that off
// below it, up to a group with IgnoreParentGroups.
#include "engine/core/Behaviour.h"
#include "engine/core/common/Color.h"

namespace engine {

class Node;

class CanvasGroup final : public Behaviour, public IAlphaTarget {
public:
    // Switches
    float Alpha() const { return alpha; }
    void SetAlphaValue(float value);  // clamped to 0..1
    float GetAlpha() const override { return alpha; }
    void SetAlpha(float value) override { SetAlphaValue(value); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    bool BlocksRaycasts() const { return blocksRaycasts; }  // false: the pointer passes through the subtree
    void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups = value; }

    // What a node below inherits from every enabled group on it and above.
    struct State {
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Inherited(const Node* node);
    static State Apply(State above, const Node* node);          // the groups on this node, over what is above
    static State Apply(State above, const CanvasGroup& group);  // this one group, switched on, over what is above

private:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace engine
