#pragma once
// Base of every environment script (and of the nail salon): the one or two places where the carried
// doll stands, the episode start DelayAutoInteraction seconds after her arrival, the zoom-in focus
// camera, the tap-to-place groups with their completion check, the in-scene next button with its
// completion effect, and the ad layout around it (the place shrinks while the next button and its
// "MyAdGo" slot show, and is restored before the snapshot).
//
// A subclass scripts its episode in OnEnvironmentAction (first place) and OnSecondEnvironmentAction
// (second place, HasSecondPlace) and ends it with ActivateNextButton, ActivateNextButtonAutoDelay or
// ActivateNextButtonOnSecond. Every override calls the base operation first; subclasses that override
// OnEnable/OnDisable call the base's too.
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameVariablesEditor.h"
#include "levelflow/level/EnvironmentView.h"

class DraggableObject;
class InteractionZone;
class TapInteraction;

class EnvironmentBase : public EnvironmentView {
public:
    // One tap-to-place group: its slots and the prop now placed in it.
    struct InteractionData {
        std::vector<engine::Handle<engine::Node>> Positions;  // slots; a prop jumps into Positions[PositionIndex]
        engine::Handle<DraggableObject> LockedObject;
    };

    // Events (raised by this class; all parameterless)
    static inline engine::Event<> OnObjectSelected;      // a tap-to-place prop was tapped and starts its jump
    static inline engine::Event<> OnObjectPlaced;        // a tap-to-place prop has landed in its slot
    static inline engine::Event<> OnFocused;             // the focus camera turned to a zone
    static inline engine::Event<> OnEnvironmentActions;  // the episode starts: free props and zones arm themselves

    static constexpr float PlacementCheckDelay = 1.5f;   // seconds from a placement to its completion check
    static constexpr float AdLayoutDepth = 2.3f;         // the place's children move this far back in z
    static constexpr const char* AdSlotName = "MyAdGo";  // the next button's child that is the ad slot

    // Template data
    engine::Handle<engine::Node> NextButton;  // a NextStageButton's node; off until the episode ends
    engine::Handle<engine::Node> DollTargetPos;
    engine::Handle<engine::Node> CameraTargetPos;                   // first place; also the root the ad layout scales
    float SecondCameraReleaseTime = 1.2f;                           // x JumpTween.Duration: the movement camera lets go
    engine::Handle<engine::Node> MyAdGo;                            // taken from NextButton's child "MyAdGo" when unset
    engine::Handle<engine::Node> MyThirdGo;                         // optional third group scaled by the ad layout
    bool HasInteraction = false;                                    // arm InteractionZones at the episode start
    std::vector<engine::Handle<InteractionZone>> InteractionZones;  // zone i goes with group i
    std::vector<InteractionData> InteractionPositions;              // the tap-to-place groups
    engine::Handle<engine::VirtualCamera> VCam;                     // focus camera, normally off
    engine::Handle<engine::VirtualCamera> VCamMovement;             // follows a prop while it jumps
    bool HasSecondPlace = false;
    engine::Handle<engine::Node> DollTargetPosSecond;
    engine::Handle<engine::Node> CameraTargetPosSecond;
    std::vector<engine::Handle<engine::SpriteRenderer>> _secondPlaceSprites;  // faded in at the second place
    glm::vec3 changeScale{0.7f};                                              // the place while the ad layout is on
    glm::vec3 mychangeScale{0.7f};                                            // MyThirdGo while the ad layout is on

    // State
    bool IsMoved = false;         // the first place has been handed out
    bool my_isAllPlaced = false;  // set by the completion check just before it shows the next button

    // Places
    // The first call returns DollTargetPos and points the environment cameras at CameraTargetPos;
    // later calls return the second place (the first when the template has none).
    engine::Node* GetDollTargetPos() override;

    // The level flow's view of it
    bool SecondPlace() const override { return HasSecondPlace; }
    engine::Node* CameraStand(bool second) const override {
        return second ? CameraTargetPosSecond.Get() : CameraTargetPos.Get();
    }
    EnvironmentBase* Environment() override { return this; }

    // Focus camera
    void FocusToZone(engine::Node* target);  // raises OnFocused; VCam follows target and takes over
    void FocusToInteractionZone(InteractionZone* zone);
    void FocusToInteractionZone(TapInteraction* interaction);
    void DisableFocusCam();  // VCam back on its own target and off: the view returns
    bool IsFocused() const { return VCam && VCam->Enabled(); }

    // Tap-to-place
    // Called by a tapped prop: hands the view to the movement camera, raises OnObjectSelected, sends the
    // group's previous prop back and schedules the completion check PlacementCheckDelay later (replacing
    // the check of an earlier placement that is still pending). Returns the slot to jump into
    // (null for a prop whose group or slot does not exist; the content check reports those at load).
    engine::Node* PlaceObject(DraggableObject* object);

    // Endings
    virtual void ActivateNextButton();           // completion effect (unless HasSecondPlace), button, ad layout
    virtual void ActivateNextButtonAutoDelay();  // ActivateNextButton after DelayToCompleteButton
    void ActivateNextButtonOnSecond();           // the second place's ending, next to CameraTargetPosSecond
    void ActivateParticles();                    // the pooled completion effect at the layout place

    // Ad layout
    void SetSuccMove(bool isMove);  // true: the place shrinks, its children step back, the slot shows
    void SetFirstScale();           // the layout early
    void SetThirdScale(bool isMove);
    // One second before the snapshot (the next button's capture, or the stage-end claim's): layout
    // undone, button and slot hidden.
    virtual void OnCaptureClick();

    // Authoring: InteractionZones := every zone below; NextButton, DollTargetPos, VCam and VCamMovement
    // := the descendants "NextButton", "Doll Target Pos", "VCam" and "VCam Movement" (any depth).
    virtual void SetRef();

    // Content check: groups without a zone, props naming no group or no slot. One line per fault.
    std::vector<std::string> CheckContent() const;

    // Configuration
    virtual const EnvironmentStageVars* environmentStageVars() const;  // Game.EnvironmentStage

protected:
    void OnEnable() override;   // the five subscriptions; keeps VCam's own follow target
    void OnDisable() override;  // removes them

    // Episode hooks
    virtual void OnEnvironmentStageSecond() {}
    virtual void OnDollMovedToEnvironment(bool isSecond);  // after DelayAutoInteraction: that place's action
    virtual void OnGameReset() {}
    virtual void OnEnvironmentAction();  // arms the zones (HasInteraction), then raises OnEnvironmentActions
    virtual void OnObjectPlacementCompleted_this();  // every group filled: the next button
    virtual void OnSecondEnvironmentAction();        // fades in the second-place sprites

    engine::Node* LayoutPlace() const;  // CameraTargetPosSecond with a second place, else CameraTargetPos

private:
    struct ChildPose {
        engine::Handle<engine::Node> node;
        glm::vec3 localPosition{0};
    };
    static void TakePoses(engine::Node* root, std::vector<ChildPose>& poses, bool& taken);
    static void ApplyLayout(engine::Node* root, std::vector<ChildPose>& poses, glm::vec3 scale, bool isMove);
    engine::Node* AdSlot();

    engine::Handle<engine::Node> _vcamDummyTarget;
    engine::Tween placementCheck;  // the completion check of the latest placement
    std::vector<ChildPose> CH;     // children of the layout place, each with its own local position
    bool firstPosesTaken = false;
    std::vector<ChildPose> ThirdCH;
    bool thirdPosesTaken = false;
    std::vector<engine::Subscription> listeners;
};
