#pragma once
// An on/off switch: a click while interactable flips IsOn. The check graphic's node is shown while on.
// Toggles in one ToggleGroup (found on a node at or above the group node given) keep one on at a time.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/controls/Selectable.h"

namespace engine {

class Node;
class ToggleGroup;

class Toggle : public Selectable {
public:
    // State
    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);  // raises OnValueChanged when it changes
    void SetIsOnWithoutNotify(bool value);
    Event<bool> OnValueChanged;

    // Wiring
    Node* Graphic() const { return graphic.Get(); }  // shown while on
    void SetGraphic(Node* node);
    ToggleGroup* Group() const { return group.Get(); }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDestroy() override;

private:
    void Apply(bool value, bool notify);
    bool isOn = false;
    Handle<Node> graphic;
    Handle<ToggleGroup> group;
};

// Keeps at most one of its toggles on; with AllowSwitchOff off, a click on the one that is on keeps it on.
class ToggleGroup final : public Behaviour {
public:
    bool AllowSwitchOff() const { return allowSwitchOff; }
    void SetAllowSwitchOff(bool value) { allowSwitchOff = value; }
    Toggle* ActiveToggle() const;  // the first toggle that is on
    void SetAllTogglesOff();

    // Toggle internal
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);
    void NotifyOn(Toggle* toggle);  // turns the others off

private:
    std::vector<Handle<Toggle>> toggles;
    bool allowSwitchOff = false;
};

}  // namespace engine
