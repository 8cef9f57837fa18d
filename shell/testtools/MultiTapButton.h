#pragma once
// A hidden button for testers: only a quick run of taps counts. A tap that comes more than ResetTime
// after the previous one (unscaled time) starts the count again; the tap that reaches
// RequiredTapCount runs the button's ordinary click, restarts the count and runs OnTapsReached.
// Taps before that do not click.
#include "engine/ui/controls/Button.h"

class MultiTapButton : public engine::Button {
public:
    // Scene data
    int RequiredTapCount = 8;
    float ResetTime = 1;  // seconds of unscaled time between two taps, at most

    void Tap();  // what a pointer click does
    int Count() const { return count; }

    void OnPointerClick(engine::PointerEventData& data) override;

protected:
    virtual void OnTapsReached() = 0;

private:
    int count = 0;
    double lastTapTime = 0;
};
