#pragma once
// The scripted player's hands in the makeup stage: it dismisses the unlock reveals, wipes the freckles
// with the sponge, paints with the first page's brush until enough products are on, turns a page and
// taps the stage's next button, with the moves of content/moves, one step per decision.
#include "content/moves/Gesture.h"

class AutoplayMakeup final {
public:
    static constexpr double StepInterval = 0.1;  // game seconds between two decisions

    // One frame of the makeup stage; true when it drove the pointer or waits on something it started.
    bool Tick(double now);
    void Reset();         // a new stage: forget any press in progress
    bool TakeProgress();  // true once after each step forward (a reveal, the freckles, a product, a turn)

private:
    void Play(moves::Gesture gesture, double now);  // its first step now, one a decision after
    void LetGo();                                   // drops the gesture in play, lifting the finger

    moves::Gesture plan;
    double nextStep = 0;
    double holdSince = 0;
    int milestones = 0;  // what the stage has reached, as last seen
    int reportedMilestones = 0;
};
