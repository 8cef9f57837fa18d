#pragma once
// A panel's ad state: while the panel shows, the load message sits at the height it wants, an
// interstitial may open (one frame, or 1.2 s of real time, after it appears) and the cross-promotion
// slot is closed; hiding the panel puts things back.
#include <string>

#include "engine/core/Behaviour.h"
#include "shell/tasks/RoutineRunner.h"

class MyPanelSetAdsStatus final : public engine::Behaviour {
public:
    // Scene data
    bool showLoadMsg = false;
    bool showLoadMsgLow = false;
    bool showPlaque = false;
    std::string plaqueNameStr;
    bool CloseHuTui = true;
    bool delayPlaque = false;

    static constexpr float PlaqueDelaySeconds = 1.2f;  // real time

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    Kesh::TaskRoutine OpenPlaqueLater();

    bool myShowLoadMsg = false;
    bool closeHuTuiStatus = false;
    bool changeToLow = false;
    bool changeToHigh = false;
    Kesh::RoutineRunner runner;
    Kesh::RoutineRunner::Id plaqueRoutine = 0;
};
