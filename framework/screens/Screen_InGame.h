#pragma once
// The in-level screen: open while a level runs; closes itself when the level is completed.
#include "engine/core/Event.h"
#include "framework/screens/ScreenBase.h"

class Screen_InGame final : public TulvoSDK::ScreenBase {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription levelCompleted;
};
