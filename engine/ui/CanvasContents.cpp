/*
 * Caches what lies below a canvas and turns it into a back-to-front list of graphics with their
 * alpha, clip and input flags. Walk records the structure: graphics as entries, and the canvas
 * groups and masks that affect them as a tree of scopes. Graphics repeats that walk only when the
 * hierarchy revision has changed, but works out group states and mask rectangles on each call, so
 * changes to those values need no new walk. Layout groups and rectangles are cached against the
 * same revision, each list with its own stamp.
 */
#include "engine/ui/CanvasContents.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/LayoutGroup.h"

namespace engine {

namespace {

UIRect Intersect(const UIRect& a, const UIRect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The active components of a type below the canvas, read again from the tree only after it changed.
template <class T>
const std::vector<T*>& Refreshed(const Canvas& canvas, std::vector<T*>& list, uint64_t& readAt) {
    if (readAt != Node::HierarchyRevision()) {
        list = canvas.GetNode()->GetComponentsInChildren<T>();
        readAt = Node::HierarchyRevision();
    }
    return list;
}

}  // namespace

// Visits a node before its children and siblings in order. That order becomes the draw order, and
// it also places each scope after its parent, which Graphics depends on.
void CanvasContents::Walk(Node* node, const Canvas& canvas, int scope) {
    if (!node->ActiveInHierarchy()) return;
    if (node != canvas.GetNode()) {
        auto* nested = node->GetComponent<Canvas>();
        if (nested && nested->Enabled() && nested->OverrideSorting()) return;  // draws on its own
    }
    Scope here;
    here.parent = scope;
    // Goes through all components because a node may carry several groups, and each of them has to
    // be applied.
    for (const auto& component : node->Components())
        if (auto* group = dynamic_cast<CanvasGroup*>(component.get());
            group && !group->IsDestroying() && group->Enabled())
            here.groups.push_back(group);
    auto* mask = node->GetComponent<Mask>();
    bool masking = mask && mask->Enabled();
    if (masking) here.clip = RectTransform::Of(node);
    // A node that adds no group or mask shares its ancestor's scope. A new scope is pushed before
    // the graphics are recorded, so it covers this node's own graphics as well as its children.
    if (!here.groups.empty() || masking) {
        scopes.push_back(std::move(here));
        scope = static_cast<int>(scopes.size()) - 1;
    }
    for (const auto& component : node->Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (!graphic || graphic->IsDestroying() || !graphic->Enabled()) continue;
        entries.push_back({graphic, scope, masking ? mask : nullptr});
    }
    for (const auto& child : node->Children()) Walk(child.get(), canvas, scope);
}

void CanvasContents::WalkGraphics(const Canvas& canvas) {
    // Scope 0 stands for the canvas itself, without groups or clip, so a parent index is valid
    // from the first node on.
    scopes.assign(1, Scope{});
    entries.clear();
    Walk(canvas.GetNode(), canvas, 0);
    graphicsAt = Node::HierarchyRevision();
}

std::vector<Canvas::DrawnGraphic> CanvasContents::Graphics(const Canvas& canvas) {
    std::vector<Canvas::DrawnGraphic> out;
    Node* node = canvas.GetNode();
    if (!node->ActiveInHierarchy()) return out;
    if (graphicsAt != Node::HierarchyRevision()) WalkGraphics(canvas);
    struct Reached {
        CanvasGroup::State state;
        bool hasClip = false;
        UIRect clip;
    };
    // Scopes come parents first, as the walk met them.
    std::vector<Reached> reached(scopes.size());
    // Starts from the canvas node's parent, because the walk already put the canvas node's own
    // groups into a scope; starting at the node would count them twice.
    reached[0].state = node->Parent() ? CanvasGroup::Inherited(node->Parent()) : CanvasGroup::State{};
    for (size_t i = 1; i < scopes.size(); ++i) {
        const Scope& scope = scopes[i];
        // The parent's result is complete by now, as its index is lower. Copying it makes groups
        // and clips add up down the tree: a mask inside a mask clips to their overlap.
        Reached r = reached[scope.parent];
        for (const auto* group : scope.groups) r.state = CanvasGroup::Apply(r.state, *group);
        if (scope.clip) {
            UIRect bounds = scope.clip->ScreenRect();
            r.clip = r.hasClip ? Intersect(r.clip, bounds) : bounds;
            r.hasClip = true;
        }
        reached[i] = r;
    }
    out.reserve(entries.size());
    for (const auto& e : entries) {
        const Reached& r = reached[e.scope];
        Canvas::DrawnGraphic drawn;
        drawn.graphic = e.graphic;
        drawn.alpha = r.state.alpha;
        drawn.hasClip = r.hasClip;
        drawn.clip = r.clip;
        drawn.blocksRaycasts = r.state.blocksRaycasts;
        drawn.interactable = r.state.interactable;
        // A mask that hides its graphic still leaves an entry here, flagged as not drawn, so
        // callers can tell it from a missing one.
        drawn.drawn = !(e.ownMask && !e.ownMask->ShowMaskGraphic());
        out.push_back(drawn);
    }
    return out;
}

// Returned by value, so the caller's list stays intact if a later call refreshes the cached one.
std::vector<LayoutGroup*> CanvasContents::LayoutGroups(const Canvas& canvas) {
    return Refreshed(canvas, layoutGroups, groupsAt);
}

std::vector<RectTransform*> CanvasContents::Rects(const Canvas& canvas) { return Refreshed(canvas, rects, rectsAt); }

}  // namespace engine
