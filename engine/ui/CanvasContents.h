#pragma once
// What one canvas holds, kept between frames: the graphics it draws in draw order, the canvas groups
// and masks above each, its layout groups and rectangles. It is read again from the tree only when the
// tree has changed since (see Node::HierarchyRevision); the groups' values, the masks' switches and
// the rectangles' places are read each time, so a fade or a moving mask needs no new walk.
#include <cstdint>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

class LayoutGroup;
class Mask;

class CanvasContents final {
public:
    std::vector<Canvas::DrawnGraphic> Graphics(const Canvas& canvas);  // back to front
    std::vector<LayoutGroup*> LayoutGroups(const Canvas& canvas);      // active ones, parents first
    std::vector<RectTransform*> Rects(const Canvas& canvas);           // active ones, parents first

private:
    // A node below the canvas with canvas groups or a mask on it; the canvas's own place is the first.
    struct Scope {
        int parent = -1;
        std::vector<const CanvasGroup*> groups;  // in the node's order
        const RectTransform* clip = nullptr;     // the mask's rectangle when the node masks
    };
    struct Entry {
        Graphic* graphic = nullptr;
        int scope = 0;
        const Mask* ownMask = nullptr;  // the masking mask on the graphic's own node
    };
    void WalkGraphics(const Canvas& canvas);
    void Walk(Node* node, const Canvas& canvas, int scope);

    uint64_t graphicsAt = UINT64_MAX, groupsAt = UINT64_MAX, rectsAt = UINT64_MAX;
    std::vector<Scope> scopes;
    std::vector<Entry> entries;
    std::vector<LayoutGroup*> layoutGroups;
    std::vector<RectTransform*> rects;
};

}  // namespace engine
