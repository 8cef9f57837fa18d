#pragma once
// The amusement park's next button: it counts how often it has been enabled. At the third enable it
// takes the with-reward look, and its tap then ends the level by itself (the level reward's star
// flight and the level end), instead of the base's handling. Otherwise a tap is the base's.
#include "levelflow/buttons/NextStageButton.h"

class AmusementParkNextButton final : public NextStageButton {
public:
    static constexpr int EndingEnable = 3;

    // State
    int _stageCounter = 0;  // enables so far

protected:
    void OnEnable() override;
    void OnMouseDownApproved() override;
};
