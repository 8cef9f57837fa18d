/*
 * Takes a shelter dog from the press to the moment it hangs in the environment. The press raises
 * OnDogSelected before the right hand is sent; the hand's callback then barks, resets the hands
 * and, after CompleteDelay, asks for the stage's completion and starts the carry. Arrival
 * reparents the dog and switches to the environment camera. The collider's enabled flag doubles as
 * the armed state: the stage switches it, and a press checks it first.
 */
#include "stages/selection/DogSelectItem.h"

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "environments/EnvironmentBase.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DogCarry.h"
#include "stages/selection/DogWof.h"
#include "stages/selection/StageDogSelection.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void DogSelectItem::OnEnable() {
    SetColliderEnabled(false);
    objectPlaced = EnvironmentBase::OnObjectPlaced.Subscribe(engine::Bind(this, &DogSelectItem::Wof));
}

// Assigning an empty subscription ends the one made in OnEnable, so a disabled dog does not bark
// at placed objects.
void DogSelectItem::OnDisable() { objectPlaced = {}; }

void DogSelectItem::SetColliderEnabled(bool state) {
    if (auto* collider = _selfCollider.Get()) collider->SetEnabled(state);
}

bool DogSelectItem::IsColliderEnabled() const { return _selfCollider && _selfCollider->Enabled(); }

void DogSelectItem::Wof() {
    if (auto* wof = _dogWof.Get()) wof->Wof();
}

void DogSelectItem::ReturnToCenter() {
    Node* dog = _dog.Get();
    Node* center = _dogCenter.Get();
    if (!dog || !center) return;
    auto* config = TulvoSDK::GameConfig::Instance();
    // Without a config the tweens use DefaultTween's own values, so the dog is still sent back to
    // its return pose.
    DefaultTween move = config ? config->Game.DogSelectionStage.ShelterMoveTween : DefaultTween{};
    Tween::LocalMoveTo(dog, center->LocalPosition(), move.Duration).SetEase(move.Ease);
    Tween::ScaleTo(dog, center->LocalScale(), move.Duration).SetEase(move.Ease);
}

void DogSelectItem::OnPointerDown(engine::PointerEventData&) {
    // Before the stage arms the dogs, and once one is chosen, their colliders are off; a press that
    // still reaches one in that frame is ignored.
    if (!IsColliderEnabled()) return;
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::InteractionTap);
    auto* hands = HandController::Instance();
    if (hands) hands->DeactivateTutorial();
    chosen = true;
    // StageDogSelection::OnSelected answers by switching off the collider of each listed dog, this
    // one too, so a later press stops at the check above.
    StageDogSelection::OnDogSelected.Raise(this);
    if (!hands) {
        engine::Log::Warning("[DogSelectItem] no hands: the choice goes on without the tap");
        OnSelectionHold();
        return;
    }
    hands->SetRightHandAnimation(AnimIDs::SelectIdleID());
    hands->BringRightHand(TutorialHandPos ? TutorialHandPos.Get() : GetNode(),
                          engine::Bind(this, &DogSelectItem::OnSelectionHold), AnimIDs::SelectID(), 1.0f);
}

void DogSelectItem::OnSelectionHold() {
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::DogSelect);
    Wof();
    if (auto* hands = HandController::Instance()) hands->ResetHands();
    if (auto* tutorials = TutorialManager::Instance()) tutorials->CloseTutorial();
    engine::CallAfter(
        *this, CompleteDelay,
        [](DogSelectItem& self) {
            // A timer's request: it waits for a hand that is still busy instead of being dropped.
            if (auto* level = LevelManager::Instance()) level->CompleteStage(eCompleteRequest::Internal);
            self.CarryToEnvironment();
        },
        true);
}

void DogSelectItem::CarryToEnvironment() {
    // The carry and the arrival both need a node to move and reparent, so an unset _dog falls back
    // to this node.
    if (!_dog) _dog = GetNode();
    DogCarry::Plan plan;
    plan.carrier = _dog;
    plan.grip = _leftHandPos;
    plan.sway = DogCarry::SwayAxis::Z;
    plan.who = "DogSelectItem";
    // Passed as a function, so the level and its active environment are looked up when DogCarry
    // asks for them, not at this moment. It gives null when either is missing.
    plan.place = []() -> Node* {
        auto* level = LevelManager::Instance();
        EnvironmentBase* environment = level ? level->ActiveEnvironment() : nullptr;
        return environment ? environment->GetDollTargetPos() : nullptr;
    };
    // The carry takes time, and the handle lets the arrival notice that the item is gone by then;
    // in that case nothing is reparented and no camera is switched.
    Handle<DogSelectItem> self(this);
    plan.arrived = [self](Node* place) {
        if (!self || !self->_dog) return;
        if (auto* cameras = CameraManager::Instance()) cameras->ReleaseEnvironmentCamera();
        self->_dog->SetParent(place, true);
        self->carried = true;
        if (auto* hands = HandController::Instance()) hands->ReleaseLeftHand();
        if (auto* cameras = CameraManager::Instance()) {
            cameras->ResetClothCamera();
            cameras->SwitchCamera(CameraManager::eCameras::EnvironmentCamera, false);
        }
        DollMoveToEnvironment::OnDollMovedToEnvironment.Raise(false);
    };
    DogCarry::Start(std::move(plan));
}
