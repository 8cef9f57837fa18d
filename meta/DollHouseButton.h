#pragma once
// The diary's dollhouse button. Taps are ignored while the settings screen is open.
#include "engine/core/Event.h"
#include "engine/ui/Button.h"

class DollHouseButton : public engine::Behaviour {
public:
    // Raised when the player opens the dollhouse from the diary; the menu manager opens "Screen_Dollhouse".
    static inline engine::Event<> OnDollHouseButton;
};
