#pragma once
// Base of the UI controls (buttons, toggles, sliders, scroll bars, scroll views, dropdowns, joysticks).
// The event system sends a press on a graphic to the nearest node at or above it that holds a control
// (else to the graphic's own node), and a drag to the nearest control above it that handles drags.
#include "engine/core/Behaviour.h"

namespace engine {

class RectTransform;

class UIBehaviour : public Behaviour {
public:
    virtual bool ReceivesPointer() const { return true; }  // false: a helper (a layout group), not a control
    virtual bool HandlesDrag() const { return false; }     // true: takes the drag from a control below
    RectTransform* GetRectTransform() const;

protected:
    void OnAttached() override;  // adds a RectTransform to the node when it has none
};

}  // namespace engine
