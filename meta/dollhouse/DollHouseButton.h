#pragma once
// The diary's dollhouse button with its new-room indicator and popup. Hidden until the diary has
// unlocked a memory (just before the room check) or the player comes back from the dollhouse; hidden
// again when a level starts. Taps are ignored while the settings screen is open or the diary is locked.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Image.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/core/DollHouseEvents.h"

// OnDollHouseButton (from DollHouseButtonEvents): the menu manager opens "Screen_Dollhouse" on it.
class DollHouseButton final : public engine::Behaviour, public DollHouseButtonEvents {
public:
    static constexpr float ShowShare = 0.9f;  // of DelayToDollHouseButton after the diary's event
    static constexpr float MaskAlpha = 0.7f;  // the backdrop behind the new-room popup

    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _selfButton;
    engine::Handle<engine::Node> _newRoomPopup;
    engine::Handle<engine::Node> _newRoomIndicator;
    engine::Handle<engine::Image> _backgroundMask;

    // Commands
    void Show();
    void ClosePopups();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHasRoomToUnlock(bool withPopup);
    void OnTap();
    void ShowLater(float seconds);

    engine::Tween _closeTween, showLater, popupAgain, maskFade;
    std::vector<engine::Subscription> listeners;
};
