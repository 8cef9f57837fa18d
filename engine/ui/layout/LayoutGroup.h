#pragma once
// Base of the layout groups: places the active children of its node inside its rectangle, less the
// padding, aligned by ChildAlignment. Children are anchored at the group's top-left while laid out.
// The layout runs every frame before drawing and hits, and at once through Rebuild.
#include <vector>

#include "engine/ui/TextAnchor.h"
#include "engine/ui/controls/UIBehaviour.h"

namespace engine {

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public UIBehaviour {
public:
    RectOffset Padding() const { return padding; }
    void SetPadding(RectOffset value) { padding = value; }
    TextAnchor ChildAlignment() const { return childAlignment; }
    void SetChildAlignment(TextAnchor value) { childAlignment = value; }

    virtual void Rebuild() = 0;  // places the children now
    bool ReceivesPointer() const override { return false; }

protected:
    std::vector<RectTransform*> LayoutChildren() const;  // active children with a rect transform, in order
    // Puts a child's rectangle at (left, top) offsets from the group's top-left corner, with the size.
    void Place(RectTransform* child, float left, float top, glm::vec2 size) const;

private:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
};

// Rows or columns: the shared placement of HorizontalLayoutGroup and VerticalLayoutGroup.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { spacing = value; }
    // Control: the group sets the children's size along that axis (else each keeps its own size).
    bool ChildControlWidth() const { return controlWidth; }
    void SetChildControlWidth(bool v) { controlWidth = v; }
    bool ChildControlHeight() const { return controlHeight; }
    void SetChildControlHeight(bool v) { controlHeight = v; }
    // Expand: controlled children share the free space along that axis (across: fill the group).
    bool ChildForceExpandWidth() const { return expandWidth; }
    void SetChildForceExpandWidth(bool v) { expandWidth = v; }
    bool ChildForceExpandHeight() const { return expandHeight; }
    void SetChildForceExpandHeight(bool v) { expandHeight = v; }
    bool ReverseArrangement() const { return reverse; }
    void SetReverseArrangement(bool v) { reverse = v; }

protected:
    void LayoutAlong(bool isVertical);
    void LateUpdate() override { Rebuild(); }

private:
    float spacing = 0;
    bool controlWidth = false;
    bool controlHeight = false;
    bool expandWidth = false;
    bool expandHeight = false;
    bool reverse = false;
};

}  // namespace engine
