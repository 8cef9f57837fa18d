#pragma once
// The DJ's slider knob: while the player drags it, a ray from the main camera through the finger is
// cast against Game.DragLayer; the knob follows the hit's world x, kept to 5.9 to 8.1. The first time
// the total drag exceeds 0.5 the hint hides and, 1 s later, the next button of the environment above
// the knob shows (once): the prom's, or the foam party's, whose own script never asks for it.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"

class PromSpeedController final : public engine::Behaviour {
public:
    static constexpr float MinX = 5.9f;  // world x
    static constexpr float MaxX = 8.1f;
    static constexpr float DragToAsk = 0.5f;
    static constexpr float AskDelay = 1;

    // Template data
    engine::Handle<engine::Node> _tutorial;

    // State
    float _dragAmount = 0;
    bool _isMouseDown = false;  // the next button was asked for

    void DragTo(glm::vec2 screen);  // one frame of the drag

protected:
    void OnPointerDrag(engine::PointerEventData& data) override;
    void OnDisable() override;

private:
    engine::Tween ask;
};
