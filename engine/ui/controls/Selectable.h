#pragma once
// A control the player can press. Interactable is the control's own switch; IsInteractable also asks
// the canvas groups above. Press and release reach the control whether or not it is interactable (a
// derived control may check IsInteractable itself); the control's action (click, toggle, value
// change) happens only while it is interactable. Visual transitions are the caller's.
#include "engine/ui/controls/UIBehaviour.h"

namespace engine {

class Selectable : public UIBehaviour {
public:
    bool Interactable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }
    bool IsInteractable() const;  // own switch, the canvas groups above, and active and enabled
    bool IsPressed() const { return pressed; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void OnDisable() override;  // a disabled control is no longer pressed

private:
    bool interactable = true;
    bool pressed = false;
};

}  // namespace engine
