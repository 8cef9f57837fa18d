#pragma once
// Base of every environment object: the scene nodes the level flow reads (where a carried figure is
// placed and where the capture camera stands, for the first and the second place), the episode start
// once the figure hangs at its place, and the static events the environment raises.
// Subclasses that override the enable or disable hook call the base's first.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "framework/GameVariablesEditor.h"

class EnvironmentBase : public engine::Behaviour {
public:
    static inline engine::Event<> OnEnvironmentActions;  // the episode starts: interactions arm themselves
    static inline engine::Event<> OnObjectPlaced;        // a tap-to-place object has landed in its slot
    static inline engine::Event<> OnFocused;             // the focus camera moves to a zone

    // Template data
    bool HasSecondPlace = false;  // played after LevelManager.OnEnvironmentStageSecond
    bool HasInteraction = false;
    std::vector<engine::Handle<engine::Node>> InteractionZones;  // activated when the episode starts
    engine::Handle<engine::Node> DollTargetPos;
    engine::Handle<engine::Node> DollTargetPosSecond;
    engine::Handle<engine::Node> CameraTargetPos;        // where the capture camera stands, first place
    engine::Handle<engine::Node> CameraTargetPosSecond;  // and second place
    engine::Handle<engine::Node> NextButton;             // the in-world next button's node
    engine::Handle<engine::Node> MyAdGo;                 // the ad layout, hidden for the capture
    bool IsMoved = false;                                // a figure has been carried in already

    // Where a carried figure goes: the first place on the first call, the second place afterwards
    // (the first when the template has no second place node). Also points the camera manager's
    // environment target at the matching camera stand.
    engine::Node* GetDollTargetPos();

    // Completion at the first or second place: raises LevelManager.OnStageReadyToPass.
    virtual void ActivateNextButton();
    virtual void ActivateNextButtonOnSecond();

    // Game.EnvironmentStage
    virtual const EnvironmentStageVars* environmentStageVars() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // Episode hooks
    virtual void OnDollMovedToEnvironment(bool isSecond);  // after DelayAutoInteraction: the action of that place
    virtual void OnEnvironmentAction();                    // zones on (when HasInteraction), then OnEnvironmentActions
    virtual void OnSecondEnvironmentAction() {}
    virtual void OnEnvironmentStageSecond() {}
    virtual void OnGameReset() {}
    virtual void OnCaptureClick();  // the capture starts: the ad layout hides, the next button shrinks away

private:
    std::vector<engine::Subscription> listeners;
};
