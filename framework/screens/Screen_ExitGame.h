#pragma once
// The exit confirmation, modal like the settings screen (ModalLocks). Cancel and close give the locks
// back and let the back key open the screen again; confirm also asks the publisher SDK to end the game
// when the game runs on Android.
#include "engine/core/Handle.h"
#include "framework/buttons/ExtendedButton.h"
#include "framework/core/ModalLocks.h"
#include "framework/screens/ScreenBase.h"

class Screen_ExitGame final : public TulvoSDK::ScreenBase {
public:
    // The game runs on Android (here through the simulated Android side of the bridge); off elsewhere.
    static inline bool RunsOnAndroid = true;

    // Scene wiring
    engine::Handle<TulvoSDK::ExtendedButton> _closeButton;  // not used by code
    engine::Handle<TulvoSDK::ExtendedButton> sureBtn;
    engine::Handle<TulvoSDK::ExtendedButton> cancleBtn;
    engine::Handle<TulvoSDK::ExtendedButton> _closeV2;

    // Button handlers
    void OnClose();
    void OnsureBtnClick();
    void onCancleBtnClick() { OnClose(); }

    // Queries
    const ModalLocks& Locks() const { return locks; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    ModalLocks locks;
};
