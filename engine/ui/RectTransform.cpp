/*
 * Computes a UI node's size and place from its anchors, pivot, size delta and anchored position,
 * and maps the result to screen pixels. Sync is the meeting point: it takes over moves made
 * directly on the node, then writes the computed place back, so setters call it around their
 * change. Sizes are resolved by asking the parent rectangle, and so on upward until one is driven
 * or has no parent rectangle. Screen queries go through LocalToScreen, which first places the
 * whole chain up to the root canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat3x3.hpp>

#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::Of(Node* node) {
    if (!node) return nullptr;
    if (auto* rect = node->GetComponent<RectTransform>()) return rect;
    return node->AddComponent<RectTransform>();
}

// ---- Layout inputs ----

void RectTransform::SetAnchorMin(glm::vec2 value) {
    // The first Sync takes in any outside move while the old anchors still hold. Left to the
    // second, that move would be measured against the new anchors and the node would stay where it
    // was.
    Sync();
    anchorMin = value;
    Sync();
}

void RectTransform::SetAnchorMax(glm::vec2 value) {
    Sync();
    anchorMax = value;
    Sync();
}

void RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    Sync();
    anchorMin = min;
    anchorMax = max;
    Sync();
}

void RectTransform::SetPivot(glm::vec2 value) {
    Sync();
    pivot = value;
    Sync();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
    Sync();
    sizeDelta = value;
    Sync();
}

glm::vec2 RectTransform::AnchoredPosition() const {
    Sync();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
    // Without this, the Sync after the assignment could find an outside move and overwrite the new
    // value with it.
    Sync();
    anchoredPosition = value;
    Sync();
}

glm::vec3 RectTransform::AnchoredPosition3D() const {
    glm::vec2 p = AnchoredPosition();
    return {p, GetNode()->LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(glm::vec3 value) {
    // Sync keeps the node's local z when it writes x and y, so z is set separately afterwards.
    SetAnchoredPosition(glm::vec2(value));
    glm::vec3 local = GetNode()->LocalPosition();
    local.z = value.z;
    GetNode()->SetLocalPosition(local);
}

glm::vec2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta * pivot; }

glm::vec2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta * (glm::vec2(1) - pivot); }

void RectTransform::SetOffsetMin(glm::vec2 value) {
    // The opposite corner must stay put, so the size shrinks by the change and the pivot takes its
    // share. With size 100, pivot 0.5 and position 0, moving the minimum from -50 to -30 gives
    // size 80 and position 10, and the maximum stays at 50.
    glm::vec2 change = value - OffsetMin();
    sizeDelta -= change;
    anchoredPosition += change * (glm::vec2(1) - pivot);
    Sync();
}

void RectTransform::SetOffsetMax(glm::vec2 value) {
    // The mirror of SetOffsetMin: the size grows by the change, and the pivot moves by its
    // fraction of it, which leaves the bottom-left corner in place.
    glm::vec2 change = value - OffsetMax();
    sizeDelta += change;
    anchoredPosition += change * pivot;
    Sync();
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    int i = axis == RectAxis::Horizontal ? 0 : 1;
    glm::vec2 parentSize, parentMin;
    ParentGeometry(parentSize, parentMin);
    glm::vec2 delta = SizeDelta();
    // Takes off what the anchors already span. In a parent 400 wide with anchors 0.25 and 0.75
    // they span 200, so a size of 300 needs a delta of 100.
    delta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::Stretch() {
    Sync();
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
    Sync();
}

// ---- Computed geometry ----

void RectTransform::ParentGeometry(glm::vec2& size, glm::vec2& min) const {
    if (auto* parent = ParentRect()) {
        size = parent->Size();
        // The parent's bottom-left corner relative to its pivot: size 200 with pivot 0.5 gives
        // -100.
        min = -parent->pivot * size;
    } else {
        // With no parent rectangle the anchors add nothing: the size is just sizeDelta, and the
        // anchored position counts from the parent's origin.
        size = glm::vec2(0);
        min = glm::vec2(0);
    }
}

glm::vec2 RectTransform::AnchorReference(glm::vec2 parentSize, glm::vec2 parentMin) const {
    // For a parent of size 200 starting at -100, anchors 0 and 1 with pivot 0.25 give -100 + 200 *
    // 0.25 = -50.
    return parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
}

glm::vec2 RectTransform::Size() const {
    if (driven) return drivenSize;
    glm::vec2 parentSize, parentMin;
    ParentGeometry(parentSize, parentMin);
    return parentSize * (anchorMax - anchorMin) + sizeDelta;
}

UIRect RectTransform::Rect() const {
    glm::vec2 size = Size();
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void RectTransform::Sync() const {
    Node* node = GetNode();
    // A driven rectangle's node is never moved from here, and its anchors and anchored position
    // have no effect on it.
    if (!node || driven) return;
    glm::vec3 local = node->LocalPosition();
    glm::vec2 parentSize, parentMin;
    ParentGeometry(parentSize, parentMin);
    glm::vec2 reference = AnchorReference(parentSize, parentMin);
    // Someone moved the node itself (a tween, SetParent keeping the world pose): that is the new place.
    if (synced && (local.x != writtenLocal.x || local.y != writtenLocal.y))
        anchoredPosition = glm::vec2(local) - reference;
    glm::vec2 place = reference + anchoredPosition;
    if (local.x != place.x || local.y != place.y) node->SetLocalPosition({place, local.z});
    // Remembered so the next Sync can tell its own write from someone else's. The comparison is
    // exact, so any difference in x or y counts as a move.
    writtenLocal = place;
    synced = true;
}

void RectTransform::OnAttached() {
    glm::vec3 local = GetNode()->LocalPosition();
    // Marked as synced so that the first Sync compares against writtenLocal. NaN differs from
    // every number, which makes it adopt the node's position; zero matches, which keeps the
    // anchored position.
    synced = true;
    // A node placed before it became a UI node keeps its place; one at its parent's origin starts at
    // its anchors, like a fresh rectangle.
    writtenLocal = (local.x == 0 && local.y == 0) ? glm::vec2(0) : glm::vec2(std::nanf(""));
}

void RectTransform::SetDrivenSize(glm::vec2 size) {
    driven = true;
    drivenSize = size;
}

glm::mat4 RectTransform::LocalToScreen() const {
    Node* node = GetNode();
    Canvas* root = RootCanvas();
    // Place every rectangle from the canvas down, so the matrices below read current positions.
    auto placed = chain;  // a copy: placing never changes the tree, but keep the walk safe if it did
    // Comes first because the rectangles below take their sizes from the root's.
    if (root) root->UpdateRootRect();
    // The chain starts at this rectangle and goes up, so reading it backwards places parents
    // before children.
    for (auto it = placed.rbegin(); it != placed.rend(); ++it) (*it)->Sync();
    if (!root) return node->LocalToWorld();
    glm::mat4 relative = root->GetNode()->WorldToLocal() * node->LocalToWorld();
    glm::vec2 screen = Canvas::ScreenSize();
    float scale = root->ScaleFactor();
    // The canvas origin lands at the screen's centre. On a 1000x2000 screen with scale 2, canvas
    // point (10, 20) becomes (520, 1040).
    glm::mat4 toScreen = glm::translate(glm::mat4(1), glm::vec3(screen * 0.5f, 0));
    toScreen = glm::scale(toScreen, glm::vec3(scale, scale, 1));
    return toScreen * relative;
}

std::array<glm::vec2, 4> RectTransform::ScreenCorners() const {
    glm::mat4 m = LocalToScreen();
    UIRect r = Rect();
    std::array<glm::vec2, 4> local = {glm::vec2{r.x, r.y}, glm::vec2{r.x + r.width, r.y},
                                      glm::vec2{r.x + r.width, r.y + r.height}, glm::vec2{r.x, r.y + r.height}};
    std::array<glm::vec2, 4> out;
    for (int i = 0; i < 4; ++i) out[i] = glm::vec2(m * glm::vec4(local[i], 0, 1));
    return out;
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    auto corners = ScreenCorners();
    return {glm::vec3(corners[0], 0), glm::vec3(corners[1], 0), glm::vec3(corners[2], 0), glm::vec3(corners[3], 0)};
}

UIRect RectTransform::ScreenRect() const {
    auto corners = ScreenCorners();
    // Starts from a real corner, not from zero, so the bounds don't stretch to the screen's
    // origin.
    glm::vec2 lo = corners[0], hi = corners[0];
    for (auto& c : corners) {
        lo = glm::min(lo, c);
        hi = glm::max(hi, c);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 RectTransform::ScreenPosition() const { return glm::vec2(LocalToScreen() * glm::vec4(0, 0, 0, 1)); }

bool RectTransform::ScreenPointToLocalPoint(glm::vec2 screen, glm::vec2& local) const {
    if (!RootCanvas()) return false;
    glm::mat4 m = LocalToScreen();
    // The rectangle's plane (z = 0) as a 2D affine map: columns x, y and the translation.
    glm::mat3 affine(glm::vec3(m[0][0], m[0][1], 0), glm::vec3(m[1][0], m[1][1], 0), glm::vec3(m[3][0], m[3][1], 1));
    float det = glm::determinant(affine);
    // A near-zero determinant means the rectangle is flattened on screen, for example by a zero
    // scale, and has no inverse. local is left unwritten.
    if (std::abs(det) < 1e-8f) return false;
    glm::vec3 p = glm::inverse(affine) * glm::vec3(screen, 1);
    local = glm::vec2(p);
    return true;
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    if (!ScreenPointToLocalPoint(screen, local)) return false;
    // Tested in local space, so a turned rectangle is matched by its true shape and not by its
    // screen bounds.
    return Rect().Contains(local);
}

// ---- Relations ----

void RectTransform::Relate() const {
    // The cached pointers hold only for the revision they were read at, so everything below is
    // read again once the tree changes.
    if (relatedAt == Node::HierarchyRevision()) return;
    Node* node = GetNode();
    Node* parent = node->Parent();
    // Only the direct parent counts. A plain node in between yields null, even when a rectangle
    // lies further up.
    parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    rootCanvas = nullptr;
    // No early exit: later matches overwrite earlier ones, so the topmost canvas wins.
    for (Node* n = node; n; n = n->Parent())
        if (auto* c = n->GetComponent<Canvas>()) rootCanvas = c;
    chain.clear();
    for (Node* n = node; n; n = n->Parent()) {
        // Nodes without a rectangle are skipped, and the root canvas's own rectangle is included
        // before the walk stops.
        if (auto* rect = n->GetComponent<RectTransform>()) chain.push_back(rect);
        if (rootCanvas && n == rootCanvas->GetNode()) break;
    }
    relatedAt = Node::HierarchyRevision();
}

RectTransform* RectTransform::ParentRect() const {
    Relate();
    return parentRect;
}

Canvas* RectTransform::GetCanvas() const { return GetNode()->GetComponentInParent<Canvas>(); }

Canvas* RectTransform::RootCanvas() const {
    Relate();
    return rootCanvas;
}

}  // namespace engine
