/*
 * Switches toggles on and off and lets a group keep one on. Every state change passes through
 * Apply, which updates the graphic, has the group turn the other members off, and then raises the
 * event. Those members switch off through SetIsOn, so their events come before that of the toggle
 * turned on. A destroyed toggle takes itself off the group's list.
 */
#include "engine/ui/controls/Toggle.h"

#include <algorithm>

#include "engine/core/Node.h"

namespace engine {

// ---- Toggle ----

void Toggle::SetIsOn(bool value) { Apply(value, true); }

void Toggle::SetIsOnWithoutNotify(bool value) { Apply(value, false); }

void Toggle::SetGraphic(Node* node) {
    graphic = node;
    if (node) node->SetActive(isOn);
}

void Toggle::SetGroup(ToggleGroup* value) {
    if (auto* old = group.Get()) old->Unregister(this);
    group = value;
    if (value) {
        value->Register(this);
        // A toggle that joins while on wins: members already on are switched off.
        if (isOn) value->NotifyOn(this);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    // In a group that must keep one on, the one that is on stays on.
    if (isOn && group && !group->AllowSwitchOff()) return;
    SetIsOn(!isOn);
}

void Toggle::OnDestroy() {
    if (auto* g = group.Get()) g->Unregister(this);
}

void Toggle::Apply(bool value, bool notify) {
    if (value == isOn) return;
    isOn = value;
    if (auto* node = graphic.Get()) node->SetActive(isOn);
    if (isOn)
        if (auto* g = group.Get()) g->NotifyOn(this);
    if (notify) OnValueChanged.Raise(isOn);
}

// ---- ToggleGroup ----

Toggle* ToggleGroup::ActiveToggle() const {
    for (auto& t : toggles)
        if (t && t->IsOn()) return t.Get();
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff() {
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    // Listeners run inside SetIsOn and may change the list, so the loop walks a copy.
    auto snapshot = toggles;
    for (auto& t : snapshot)
        if (t) t->SetIsOn(false);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle* toggle) {
    for (auto& t : toggles)
        if (t == toggle) return;
    toggles.emplace_back(toggle);
}

void ToggleGroup::Unregister(Toggle* toggle) {
    // Handles whose toggle is gone are dropped here too.
    std::erase_if(toggles, [toggle](const Handle<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyOn(Toggle* toggle) {
    auto snapshot = toggles;
    for (auto& t : snapshot)
        if (t && t.Get() != toggle && t->IsOn()) t->SetIsOn(false);
}

}  // namespace engine
