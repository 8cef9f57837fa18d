#pragma once
// The scripted player's hands in the doll selection and the girl's dressing: it taps a doll, swipes the
// paper away, then fetches pieces by pressing and holding them until the hand holds them, drags each
// onto its target and lets go, turns a page by a swipe once, and taps the stage's next button. Every
// gesture goes through the input layer; each swipe passes its threshold within one drag step.
// The boy's and the girl friend's dressing opened from an environment are played here too: a boy
// candidate, the paper swiped away, three pieces (a page turned when the spread runs out), the
// complete button; one piece for the girl friend, then her next button.
#include <string>
#include <vector>

#include "content/moves/Gesture.h"
#include "engine/core/Handle.h"

class ClothPiece;
class StageBase;

class AutoplayDressing final {
public:
    // Called by the autoplayer every frame; true while the doll selection or the girl's dressing is the
    // current stage: this player moves it on, waits included, and the autoplayer leaves the input alone.
    static bool Tick();
    static bool TakeProgress();  // a piece worn or a button tapped in a dressing opened from an environment

private:
    static AutoplayDressing& Player();
    bool Update();
    bool PlanSelection();
    bool PlanDressing();
    bool PlanSubStage(StageBase& subStage);
    void Plan(moves::Gesture gesture);  // after what is planned already
    void PlanWear(ClothPiece& piece);

    moves::Gesture plan;
    engine::Handle<ClothPiece> wearing;  // the girl's piece the plan puts on, counted once it is done
    engine::Handle<StageBase> stage;     // the stage object the plans below belong to
    std::vector<std::string> tried;      // pieces given up on in this stage
    bool swiped = false;
    int worn = 0;
    bool moved = false;
    bool subStageDone = false;  // its complete button was tapped
};
