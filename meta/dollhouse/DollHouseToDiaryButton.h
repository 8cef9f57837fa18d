#pragma once
// The dollhouse's way back to the diary: shown a moment after entering and after each finished edit,
// hidden while a room is open. Taps are ignored while the settings screen is open or the diary is locked.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/core/DollHouseEvents.h"

// OnDollHouseToHomeButton (from DollHouseToDiaryButtonEvents): the camera goes back to the diary.
class DollHouseToDiaryButton final : public engine::Behaviour, public DollHouseToDiaryButtonEvents {
public:
    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _selfButton;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowLater();
    void Hide();
    void OnTap();

    engine::Tween showLater;
    std::vector<engine::Subscription> listeners;
};
