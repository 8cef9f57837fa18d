#pragma once
// Adds the level flow's interface and helpers to a scene under `root`: the interface canvas with the
// game screens (registered by name with the scene's ScreenRefs), the transition overlay, the reward
// star slots and coin counter, the tutorial overlays, the screen-space next button, the mini-step
// panel and its step counter, the stage progress bar; plus the star controller, transition controller, tutorial
// manager, screen-position converter, mini-step manager and the debug keys. Call it inside the scene builder's build
// scope, after the framework's managers (it registers the screens with their ScreenRefs).
#include <string>

#include "engine/core/Node.h"

class MiniStepManager;
class MinistepContinueButton;
class NextStageButtonUI;
class ScreenPositionManager;
class StageDebug;
class StageManager;
class StarController;
class TransitionController;
class TutorialManager;

struct LevelFlowObjects {
    engine::Node* canvas = nullptr;
    StarController* stars = nullptr;
    TransitionController* transitions = nullptr;
    TutorialManager* tutorials = nullptr;
    ScreenPositionManager* screenPositions = nullptr;
    MiniStepManager* miniSteps = nullptr;
    MinistepContinueButton* ministepButton = nullptr;
    NextStageButtonUI* nextButtonUI = nullptr;
    StageManager* stageBar = nullptr;
};

class NextStageButton;

class LevelFlowScene final {
public:
    static LevelFlowObjects AddLevelFlow(engine::Node* root, bool debugKeys);

    // The debug environment picker on a canvas of its own: hidden until the diary's events are set, then
    // a list of the 31 environments and an enter button. Add it before the diary, so it hears the diary's
    // first events of the run.
    static StageDebug* AddEnvironmentPicker(engine::Node* root);

    // An in-world next button under `parent` (sprite, box collider, button), built inactive: its owner
    // shows it. With `starIcon` it is the level's last button: it flies the reward and captures the level.
    static NextStageButton* MakeNextButton(engine::Node* parent, const std::string& name, bool starIcon);
};
