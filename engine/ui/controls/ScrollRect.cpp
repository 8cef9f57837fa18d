/*
 * Moves a content rectangle behind a view by dragging, inertia, scroll bars or code, and keeps it
 * within its limits. Changes of position go through MoveContent, which updates the bars and raises
 * OnValueChanged only if something moved. Drags set the position and a smoothed velocity; after
 * release LateUpdate carries on with that velocity or eases the content back to the edge.
 * Correction is the shared limit test: it gives the shift that brings the content back, zero when
 * it is within bounds. Bounds are measured in the view's local space.
 */
#include "engine/ui/controls/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollBar.h"

namespace engine {

namespace {

// Damps an overshoot so that it grows ever more slowly and stays below the view's size: 100 units
// past the edge of a 100-unit view show as (1 - 1 / 1.55) * 100, about 35.5. The sign is kept.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    float magnitude = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
    return overStretch < 0 ? -magnitude : magnitude;
}

}  // namespace

// ---- Wiring ----

void ScrollRect::SetHorizontalScrollbar(ScrollBar* bar) {
    horizontalBar = bar;
    // Drops the old bar's subscription first; passing null just disconnects.
    horizontalBarChanged = {};
    if (!bar) return;
    Handle<ScrollRect> self(this);
    horizontalBarChanged = bar->OnValueChanged.Subscribe([self](float v) {
        // The bar may outlive this object, hence the handle. The flag ignores changes that come
        // while UpdateScrollbars is itself writing to the bars.
        if (self && !self->updatingBars) self->SetHorizontalNormalizedPosition(v);
    });
    UpdateScrollbars();
}

void ScrollRect::SetVerticalScrollbar(ScrollBar* bar) {
    verticalBar = bar;
    verticalBarChanged = {};
    if (!bar) return;
    Handle<ScrollRect> self(this);
    verticalBarChanged = bar->OnValueChanged.Subscribe([self](float v) {
        if (self && !self->updatingBars) self->SetVerticalNormalizedPosition(v);
    });
    UpdateScrollbars();
}

// ---- Geometry ----

RectTransform* ScrollRect::ViewRect() const {
    if (auto* v = viewport.Get()) return v;
    return GetRectTransform();
}

UIRect ScrollRect::ContentBounds() const {
    auto* c = content.Get();
    auto* view = ViewRect();
    if (!c || !view) return {};
    glm::vec2 lo{0}, hi{0};
    bool first = true;
    // Goes through screen space and takes the smallest box around all corners, so scaled or
    // rotated content is measured as the view sees it.
    for (glm::vec2 corner : c->ScreenCorners()) {
        glm::vec2 local;
        if (!view->ScreenPointToLocalPoint(corner, local)) return {};
        lo = first ? local : glm::min(lo, local);
        hi = first ? local : glm::max(hi, local);
        first = false;
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

glm::vec2 ScrollRect::Correction(glm::vec2 shift) const {
    auto* c = content.Get();
    if (!c) return glm::vec2(0);
    UIRect view = ViewRect()->Rect();
    UIRect bounds = ContentBounds();
    glm::vec2 lo = bounds.Min() + shift, hi = bounds.Max() + shift;
    glm::vec2 pivot = c->Pivot();
    glm::vec2 out{0};
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // Content smaller than the view keeps its pivot's side against the view's.
        float excess = view.Size()[axis] - (hi[axis] - lo[axis]);
        // Pads small content to the view's size. A 40-unit content in a 100-unit view with pivot 1
        // gets all 60 units on its low side, so its high edge is what lines up with the view's.
        if (excess > 0) {
            lo[axis] -= excess * pivot[axis];
            hi[axis] += excess * (1 - pivot[axis]);
        }
        // A gap at the low edge is closed first: a view from 0 to 100 and content from 10 to 210
        // give -10.
        if (lo[axis] > view.Min()[axis])
            out[axis] = view.Min()[axis] - lo[axis];
        else if (hi[axis] < view.Max()[axis])
            out[axis] = view.Max()[axis] - hi[axis];
    }
    return out;
}

glm::vec2 ScrollRect::LocalDelta(glm::vec2 screen, glm::vec2 screenDelta) const {
    glm::vec2 a, b;
    auto* view = ViewRect();
    // Converts both ends of the movement, so the canvas's scale is included in the difference. If
    // either cannot be placed, the content stays put.
    if (!view->ScreenPointToLocalPoint(screen - screenDelta, a) || !view->ScreenPointToLocalPoint(screen, b))
        return glm::vec2(0);
    return b - a;
}

void ScrollRect::MoveContent(glm::vec2 anchored) {
    auto* c = content.Get();
    if (!c) return;
    glm::vec2 now = c->AnchoredPosition();
    if (!horizontal) anchored.x = now.x;
    if (!vertical) anchored.y = now.y;
    // Stops here when nothing moved, so LateUpdate on resting content does not raise an event
    // every frame.
    if (anchored == now) return;
    c->SetAnchoredPosition(anchored);
    Notify();
}

// ---- Position ----

glm::vec2 ScrollRect::NormalizedPosition() const {
    if (!content) return glm::vec2(0);
    UIRect view = ViewRect()->Rect();
    UIRect bounds = ContentBounds();
    glm::vec2 out{0};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = bounds.Size()[axis] - view.Size()[axis];
        if (hidden <= 0) continue;
        // 0 shows the content's low edge, 1 its high edge. A view from 0 to 100 over content from
        // -50 to 250 hides 200 units, which gives 50 / 200 = 0.25.
        out[axis] = std::clamp((view.Min()[axis] - bounds.Min()[axis]) / hidden, 0.0f, 1.0f);
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 v) {
    auto* c = content.Get();
    if (!c) return;
    UIRect view = ViewRect()->Rect();
    UIRect bounds = ContentBounds();
    glm::vec2 anchored = c->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = bounds.Size()[axis] - view.Size()[axis];
        if (hidden <= 0) continue;
        float wantMin = view.Min()[axis] - std::clamp(v[axis], 0.0f, 1.0f) * hidden;
        // Shifts by the difference between wanted and current low edge, so the content's anchors
        // and pivot need not be known.
        anchored[axis] += wantMin - bounds.Min()[axis];
    }
    velocity = glm::vec2(0);
    bool h = horizontal, vert = vertical;
    horizontal = vertical = true;  // a position set from code moves both axes
    MoveContent(anchored);
    // Restored only after MoveContent, which reads both flags.
    horizontal = h;
    vertical = vert;
}

// The other axis is read back clamped, so if it is stretched past its edge this also puts it on
// the edge.
void ScrollRect::SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition({v, NormalizedPosition().y}); }

void ScrollRect::SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }

void ScrollRect::UpdateScrollbars() {
    if (!content) return;
    updatingBars = true;
    glm::vec2 norm = NormalizedPosition();
    UIRect view = ViewRect()->Rect();
    UIRect bounds = ContentBounds();
    if (auto* bar = horizontalBar.Get()) {
        // The handle's length is the visible share of the content: a 100-unit view over 400 units
        // gives 0.25. Empty content fills the bar.
        bar->SetSize(bounds.width > 0 ? std::clamp(view.width / bounds.width, 0.0f, 1.0f) : 1.0f);
        bar->SetValueWithoutNotify(norm.x);
    }
    if (auto* bar = verticalBar.Get()) {
        bar->SetSize(bounds.height > 0 ? std::clamp(view.height / bounds.height, 0.0f, 1.0f) : 1.0f);
        bar->SetValueWithoutNotify(norm.y);
    }
    updatingBars = false;
}

void ScrollRect::Notify() {
    UpdateScrollbars();
    OnValueChanged.Raise(NormalizedPosition());
}

// ---- Pointer ----

void ScrollRect::OnPointerDown(PointerEventData&) {
    velocity = glm::vec2(0);
    dragging = false;
}

void ScrollRect::OnPointerDrag(PointerEventData& data) {
    auto* c = content.Get();
    if (!c) return;
    if (!dragging) {
        dragging = true;
        // Tracks where the content would be without limits. Damping is worked out afresh from this
        // on each move; starting from the damped position would apply it again and again.
        rawPosition = c->AnchoredPosition();
    }
    glm::vec2 delta = LocalDelta(data.position, data.delta);
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    glm::vec2 before = c->AnchoredPosition();
    rawPosition += delta;
    glm::vec2 target = rawPosition;
    if (movementType != ScrollMovementType::Unrestricted) {
        glm::vec2 correction = Correction(target - before);
        if (movementType == ScrollMovementType::Clamped) {
            target += correction;
        } else {
            UIRect view = ViewRect()->Rect();
            for (int axis = 0; axis < 2; ++axis)
                if (correction[axis] != 0)
                    target[axis] += correction[axis] + RubberDelta(-correction[axis], view.Size()[axis]);
        }
    }
    float dt = Time::unscaledDeltaTime > 0 ? Time::unscaledDeltaTime : Time::FrameSeconds;
    glm::vec2 frameVelocity = (target - before) / dt;
    // Blends over several frames so one jerky move does not set the throw: at 0.02 s a frame
    // counts for 20%, from 0.1 s on it replaces the old velocity.
    velocity = glm::mix(velocity, frameVelocity, std::min(1.0f, dt * 10));
    MoveContent(target);
}

void ScrollRect::OnPointerUp(PointerEventData&) {
    dragging = false;
    if (!inertia) velocity = glm::vec2(0);
}

void ScrollRect::LateUpdate() {
    auto* c = content.Get();
    if (!c || dragging) return;
    float dt = Time::unscaledDeltaTime;
    if (dt <= 0) return;
    glm::vec2 position = c->AnchoredPosition();
    glm::vec2 correction = movementType == ScrollMovementType::Unrestricted ? glm::vec2(0) : Correction(glm::vec2(0));
    for (int axis = 0; axis < 2; ++axis) {
        // Pulling back to the edge takes priority over inertia, so an elastic throw stops gliding
        // once it passes the edge.
        if (movementType == ScrollMovementType::Elastic && correction[axis] != 0) {
            // Ease back to the edge; close enough snaps.
            float k = 1 - std::exp(-dt * 3 / std::max(elasticity, 0.001f));
            // The exponential makes the easing independent of frame rate: with elasticity 0.1 and
            // a 0.02 s frame, k is 1 - exp(-0.6), about 45% of the remaining way.
            position[axis] += std::abs(correction[axis]) < 0.5f ? correction[axis] : correction[axis] * k;
            velocity[axis] = 0;
        } else if (inertia && velocity[axis] != 0) {
            // The rate is the share of speed left after one second: at 0.25, half remains after
            // half a second. Below 1 unit per second the glide ends.
            velocity[axis] *= std::pow(decelerationRate, dt);
            if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
            position[axis] += velocity[axis] * dt;
        } else {
            velocity[axis] = 0;
        }
    }
    if (movementType == ScrollMovementType::Clamped) {
        // Tests the position after inertia, so clamped content never shows past its edge, and an
        // axis that hit the edge loses its speed.
        glm::vec2 after = Correction(position - c->AnchoredPosition());
        position += after;
        for (int axis = 0; axis < 2; ++axis)
            if (after[axis] != 0) velocity[axis] = 0;
    }
    MoveContent(position);
}

}  // namespace engine
