#pragma once
// Stands in for the next-stage buttons of stages and environments that have none of their own: a
// screen-space "NextButton" that opens on LevelManager::OnStageReadyToPass while a level runs (unless the
// active environment's own next button is showing) and closes when the stage changes. A tap
// completes the stage; when that completion ends the level, the tap takes the snapshot first and the
// completion follows CaptureToCompleteSeconds later, as the level-end capture does.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"

class PlaceholderNextButton final : public engine::Behaviour {
public:
    static constexpr float CaptureToCompleteSeconds = 1.75f;  // unscaled

    engine::Handle<engine::Button> Button;  // scene wiring; its node is shown and hidden

    static engine::Node* Build(engine::Node* parent);  // a canvas with the button, closed

    void Open();
    void Close();
    void Press();  // the tap

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool OwnButtonShows();
    static bool CompletionEndsLevel();
    std::vector<engine::Subscription> listeners;
    engine::Tween completion;
};
