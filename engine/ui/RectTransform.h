#pragma once
// The rectangle of a UI node inside its parent's rectangle. Units are canvas units (reference pixels
// of the root canvas, 1080x1920 by default); the root canvas maps them to screen pixels (origin
// bottom-left, y up). The node's own transform is kept in step: its local position is the pivot's
// place in the parent rectangle (relative to the parent's pivot), so rotation and scale turn and
// grow the rectangle about its pivot, and a tween that moves the node's local position moves the
// anchored position with it.
//
// Size = parent size * (anchorMax - anchorMin) + sizeDelta.
// Pivot place = the anchors' point (anchorMin..anchorMax at the pivot's fraction) + anchoredPosition.
#include <array>
#include <cstdint>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UIRect.h"

namespace engine {

class Canvas;
class Node;

enum class RectAxis { Horizontal, Vertical };

class RectTransform final : public Component {
public:
    static RectTransform* Of(Node* node);  // the node's rect transform, added when it has none; null for null

    // Layout inputs
    glm::vec2 AnchorMin() const { return anchorMin; }  // 0..1 of the parent rectangle, from its bottom-left
    void SetAnchorMin(glm::vec2 value);
    glm::vec2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(glm::vec2 value);
    void SetAnchors(glm::vec2 min, glm::vec2 max);     // keeps the anchored position and size delta
    glm::vec2 Pivot() const { return pivot; }          // 0..1 of the own rectangle
    void SetPivot(glm::vec2 value);                    // keeps the anchored position (the rectangle moves)
    glm::vec2 SizeDelta() const { return sizeDelta; }  // the size beyond the anchors' span
    void SetSizeDelta(glm::vec2 value);
    glm::vec2 AnchoredPosition() const;  // the pivot relative to the anchors' point
    void SetAnchoredPosition(glm::vec2 value);
    glm::vec3 AnchoredPosition3D() const;  // z is the node's local z
    void SetAnchoredPosition3D(glm::vec3 value);
    glm::vec2 OffsetMin() const;  // bottom-left corner relative to the anchorMin point
    void SetOffsetMin(glm::vec2 value);
    glm::vec2 OffsetMax() const;  // top-right corner relative to the anchorMax point
    void SetOffsetMax(glm::vec2 value);
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);  // the rectangle's size along the axis becomes size
    void Stretch();                                             // anchors 0..1, no offsets: fills the parent

    // Computed geometry
    UIRect Rect() const;                               // local, relative to the pivot, canvas units
    glm::vec2 Size() const;                            // width and height, canvas units
    glm::mat4 LocalToScreen() const;                   // local canvas units (relative to the pivot) to screen pixels
    std::array<glm::vec2, 4> ScreenCorners() const;    // bl, br, tr, tl in screen pixels, after rotation and scale
    std::array<glm::vec3, 4> GetWorldCorners() const;  // the same for a screen-space canvas, z = 0
    UIRect ScreenRect() const;                         // axis-aligned bounds of the screen corners
    glm::vec2 ScreenPosition() const;                  // the pivot in screen pixels
    bool ContainsScreenPoint(glm::vec2 screen) const;  // inside the (possibly turned) rectangle
    // Screen pixels to local canvas units relative to the pivot; false without a canvas or when flattened.
    bool ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const;

    // Relations
    RectTransform* ParentRect() const;  // the parent node's rect transform, or null
    Canvas* GetCanvas() const;          // the nearest canvas on this node or above
    Canvas* RootCanvas() const;         // the topmost canvas above

    // Layout internal: the canvas sizes its own rectangle to the screen.
    void SetDrivenSize(glm::vec2 size);
    void ClearDrivenSize() { driven = false; }
    void Sync() const;  // writes the pivot's place into the node's local position

protected:
    void OnAttached() override;

private:
    glm::vec2 AnchorReference(glm::vec2 parentSize, glm::vec2 parentMin) const;
    void ParentGeometry(glm::vec2& size, glm::vec2& min) const;
    void Relate() const;  // reads the relations below again when the tree changed since

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 sizeDelta{100, 100};
    mutable glm::vec2 anchoredPosition{0};
    mutable glm::vec2 writtenLocal{0};  // what Sync last put in the node's local position
    mutable bool synced = false;
    bool driven = false;  // the size comes from the canvas, not from anchors
    glm::vec2 drivenSize{0};
    // Kept while the tree stays the same (see Node::HierarchyRevision): per-frame geometry asks often.
    mutable uint64_t relatedAt = UINT64_MAX;
    mutable RectTransform* parentRect = nullptr;
    mutable Canvas* rootCanvas = nullptr;
    mutable std::vector<const RectTransform*> chain;  // this one and those above, up to the root canvas
};

}  // namespace engine
