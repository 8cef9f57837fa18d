#pragma once
// The game's menu manager: opens "Screen_Start" on its first frame and "Screen_Dollhouse" when the
// diary's dollhouse button is tapped.
#include "engine/core/Event.h"
#include "framework/managers/MenuManagerBase.h"

namespace TulvoSDK {

class MenuManager final : public MenuManagerBase {
protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnDollHouseButton();
    engine::Subscription dollHouseButton;
};

}  // namespace TulvoSDK
