/*
 * Selects the children to lay out, sizes them and places them one after another along a row or
 * column. LayoutAlong treats x as axis 0 and y as axis 1, so one routine serves both directions.
 * Its offsets run from the top-left corner, and Place converts them to anchored positions.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Children passed over here take no slot and leave no gap.
std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (const auto& child : GetNode()->Children())
        if (child->ActiveSelf() && !child->IsDestroying())
            if (auto* rect = child->GetComponent<RectTransform>()) out.push_back(rect);
    return out;
}

void LayoutGroup::Place(RectTransform* child, float left, float top, glm::vec2 size) const {
    glm::vec2 pivot = child->Pivot();
    child->SetAnchors({0, 1}, {0, 1});
    child->SetSizeDelta(size);
    // The position is that of the pivot, with y pointing up: left 10, top 20, size 100 by 40 and a
    // centred pivot give (60, -40).
    child->SetAnchoredPosition({left + pivot.x * size.x, -(top + (1 - pivot.y) * size.y)});
}

void HorizontalOrVerticalLayoutGroup::LayoutAlong(bool isVertical) {
    auto children = LayoutChildren();
    if (children.empty()) return;
    if (reverse) std::reverse(children.begin(), children.end());
    int axis = isVertical ? 1 : 0;
    int cross = 1 - axis;
    RectOffset pad = Padding();
    glm::vec2 inner = GetRectTransform()->Size() - glm::vec2(pad.left + pad.right, pad.top + pad.bottom);
    glm::vec2 align = AnchorFraction(ChildAlignment());
    // Offsets are measured from the top-left: along x by the fraction, along y by its complement.
    glm::vec2 fromStart{align.x, 1 - align.y};
    bool control[2] = {controlWidth, controlHeight};
    bool expand[2] = {expandWidth, expandHeight};
    float n = static_cast<float>(children.size());
    float gaps = spacing * (n - 1);

    std::vector<glm::vec2> sizes;
    for (auto* child : children) sizes.push_back(child->Size());
    // Control alone keeps a child's own size; only together with expand is it computed. An inner
    // length of 320 with three children and spacing 10 gives (320 - 20) / 3 = 100 each.
    if (control[axis] && expand[axis])
        for (auto& s : sizes) s[axis] = std::max(0.0f, (inner[axis] - gaps) / n);
    if (control[cross] && expand[cross])
        for (auto& s : sizes) s[cross] = inner[cross];

    float used = gaps;
    for (auto& s : sizes) used += s[axis];
    // Expanding children that keep their own size share the free space as wider slots.
    float extraPerChild = (expand[axis] && !control[axis]) ? std::max(0.0f, (inner[axis] - used) / n) : 0.0f;
    float total = used + extraPerChild * n;
    // Children that overflow make this negative, so they stick out according to the alignment.
    float cursor = (inner[axis] - total) * fromStart[axis];

    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 s = sizes[i];
        glm::vec2 offset;
        // The child is aligned inside its widened slot: centred, 25 of an extra 50 lies before it.
        offset[axis] = cursor + extraPerChild * fromStart[axis];
        offset[cross] = (inner[cross] - s[cross]) * fromStart[cross];
        Place(children[i], pad.left + offset.x, pad.top + offset.y, s);
        cursor += s[axis] + extraPerChild + spacing;
    }
}

}  // namespace engine
