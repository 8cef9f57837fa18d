#pragma once
// The scripted player's hands in the doll selection and the girl's dressing: it taps a doll, swipes the
// paper away, then fetches pieces by pressing and holding them until the hand holds them, drags each
// onto its target and lets go, turns a page by a swipe once, and taps the stage's next button. Every
// gesture goes through the input layer; each swipe passes its threshold within one drag step.
// The boy's and the girl friend's dressing opened from an environment are played here too: a boy
// candidate, the paper swiped away, three pieces (a page turned when the spread runs out), the
// complete button; one piece for the girl friend, then her next button.
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

class ClothPiece;
class SnapPiece;
class StageBase;

class AutoplayDressing final {
public:
    // Called by the autoplayer every frame; true while the doll selection or the girl's dressing is the
    // current stage: this player moves it on, waits included, and the autoplayer leaves the input alone.
    static bool Tick();
    static bool TakeProgress();  // a piece worn or a button tapped in a dressing opened from an environment

private:
    struct Step {
        std::function<bool()> run;  // true when done
        double within = 3;          // unscaled seconds; a step that takes longer drops the rest of the gesture
        double startedAt = -1;
    };

    static AutoplayDressing& Player();
    bool Update();
    bool PlanSelection();
    bool PlanDressing();
    bool PlanSubStage(StageBase& subStage);
    void PlanWear(SnapPiece& piece);
    void PlanTap(glm::vec2 at);
    void PlanSwipe(glm::vec2 delta);
    void PlanWear(ClothPiece& piece);
    void Then(std::function<bool()> run, double within = 3);
    static void Press(glm::vec2 at);
    static void Move(glm::vec2 at);
    static void Release();
    static double Now();

    std::vector<Step> steps;
    engine::Handle<StageBase> stage;  // the stage object the plans below belong to
    std::vector<std::string> tried;   // pieces given up on in this stage
    bool swiped = false;
    int worn = 0;
    bool moved = false;
    bool subStageDone = false;  // its complete button was tapped
};
