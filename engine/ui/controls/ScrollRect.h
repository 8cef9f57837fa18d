#pragma once
// A scroll view: dragging moves the content rectangle inside the viewport (the view's own rectangle
// when no viewport is set). Clamped keeps the content covering the viewport; Elastic lets it go past
// the edge while dragged and eases it back on release; Unrestricted never stops it. With inertia the
// content keeps moving after release and slows by DecelerationRate per second. Linked scroll bars
// follow the position and move it. The content is a child of the view, unturned and unscaled.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/controls/UIBehaviour.h"

namespace engine {

class ScrollBar;

enum class ScrollMovementType { Unrestricted, Elastic, Clamped };

class ScrollRect : public UIBehaviour {
public:
    // Wiring
    RectTransform* Content() const { return content.Get(); }
    void SetContent(RectTransform* rect) { content = rect; }
    RectTransform* Viewport() const { return viewport.Get(); }
    void SetViewport(RectTransform* rect) { viewport = rect; }
    void SetHorizontalScrollbar(ScrollBar* bar);
    void SetVerticalScrollbar(ScrollBar* bar);

    // Behaviour
    bool Horizontal() const { return horizontal; }
    void SetHorizontal(bool v) { horizontal = v; }
    bool Vertical() const { return vertical; }
    void SetVertical(bool v) { vertical = v; }
    ScrollMovementType MovementType() const { return movementType; }
    void SetMovementType(ScrollMovementType v) { movementType = v; }
    float Elasticity() const { return elasticity; }  // seconds to ease back, roughly
    void SetElasticity(float v) { elasticity = v; }
    bool Inertia() const { return inertia; }
    void SetInertia(bool v) { inertia = v; }
    float DecelerationRate() const { return decelerationRate; }  // velocity kept after one second
    void SetDecelerationRate(float v) { decelerationRate = v; }

    // Position: 0 is left/bottom, 1 right/top; 0 on an axis where the content fits the viewport.
    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 v);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    glm::vec2 Velocity() const { return velocity; }  // canvas units per second
    void StopMovement() { velocity = glm::vec2(0); }
    Event<glm::vec2> OnValueChanged;  // the normalized position, after it moved

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerDrag(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void LateUpdate() override;

private:
    RectTransform* ViewRect() const;
    UIRect ContentBounds() const;                 // in the view's local units
    glm::vec2 Correction(glm::vec2 shift) const;  // what brings the content, moved by shift, back in range
    glm::vec2 LocalDelta(glm::vec2 screen, glm::vec2 screenDelta) const;
    void MoveContent(glm::vec2 anchored);
    void UpdateScrollbars();
    void Notify();

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    Handle<ScrollBar> horizontalBar;
    Handle<ScrollBar> verticalBar;
    Subscription horizontalBarChanged;
    Subscription verticalBarChanged;
    bool horizontal = true;
    bool vertical = true;
    ScrollMovementType movementType = ScrollMovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    bool dragging = false;
    glm::vec2 velocity{0};
    glm::vec2 rawPosition{0};  // where the drag alone would put the content, before clamping
    bool updatingBars = false;
};

}  // namespace engine
