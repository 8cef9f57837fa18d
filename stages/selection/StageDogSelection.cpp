/*
 * Leads the shelter stage from its opening speech bubble to the chosen dog. ActivateStage waits,
 * opens the bubble, waits again and closes it; Init then starts the hand's tap hint, the hint text
 * and the arming of the colliders. From there the dogs are in control until one raises
 * OnDogSelected, and OnSelected disarms them, saves the choice and sends the others back.
 */
#include "stages/selection/StageDogSelection.h"

#include <string>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManagerBase.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DogChoice.h"
#include "stages/selection/DogSelectItem.h"

using engine::Handle;
using engine::Node;
using engine::Tween;

void StageDogSelection::OnEnable() {
    StageBase::OnEnable();
    selected = OnDogSelected.Subscribe(engine::Bind(this, &StageDogSelection::OnSelected));
}

void StageDogSelection::OnDisable() {
    StageBase::OnDisable();
    selected = {};
}

void StageDogSelection::ActivateStage() {
    if (_dogSelectItems.size() != static_cast<size_t>(DogChoice::DogCount))
        engine::Log::Warning("[StageDogSelection] " + std::to_string(_dogSelectItems.size()) +
                             " dogs instead of three");
    // The nested callbacks each capture this handle and test it, since the stage can be gone by
    // the time one of them runs.
    Handle<StageDogSelection> self(this);
    Tween::DelayedCall(
        _delayPopupAppear,
        [self] {
            if (!self) return;
            PopupController* popup = self->_popupController.Get();
            if (!popup) {
                engine::Log::Warning("[StageDogSelection] no speech bubble: the dogs are armed at once");
                self->Init();
                return;
            }
            popup->GetNode()->SetActive(true);
            // The closing delay counts from the popup's callback, not from the moment the bubble
            // is opened.
            popup->ActivatePopup("", [self] {
                if (!self) return;
                Tween::DelayedCall(
                    self->_delayPopupDisappear,
                    [self] {
                        if (!self || !self->_popupController) return;
                        // Init hangs on the popup's close callback, so the dogs stay unarmed while
                        // the bubble is up.
                        self->_popupController->ClosePopup(engine::Bind(self, &StageDogSelection::Init));
                    },
                    true)
                    .SetTarget(self.Get());
            });
        },
        true)
        .SetTarget(this);
    if (auto* cameras = CameraManager::Instance()) cameras->SwitchCamera(CameraManager::eCameras::PlayerCamera, false);
    StageBase::ActivateStage();
}

void StageDogSelection::DeactivateStage() { StageBase::DeactivateStage(); }

void StageDogSelection::Init() {
    std::vector<Node*> hints;
    for (auto& item : _dogSelectItems)
        if (item) hints.push_back(item->TutorialHandPos ? item->TutorialHandPos.Get() : item->GetNode());
    // With fewer than three hint places the tap hint is left out; the dogs are armed all the same.
    if (auto* hands = HandController::Instance(); hands && hints.size() >= 3) hands->TapTutorial(hints);
    Tween::DelayedCall(
        HintDelay,
        [] {
            auto* config = TulvoSDK::GameConfig::Instance();
            if (auto* tutorials = TutorialManager::Instance(); tutorials && config)
                tutorials->ActivateTutorial(config->Game.DollSelectionStage.HintDollSelect);
        },
        true)
        .SetTarget(this);
    // Arming has its own timer and does not depend on the hints. DogSelectItem::OnEnable switched
    // the colliders off, and turning them on here is what lets a press through.
    engine::CallAfter(
        *this, ArmDelay,
        [](StageDogSelection& self) {
            self.armed = true;
            for (auto& item : self._dogSelectItems)
                if (item) item->SetColliderEnabled(true);
        },
        true);
}

void StageDogSelection::OnSelected(DogSelectItem* chosen) {
    armed = false;
    for (size_t i = 0; i < _dogSelectItems.size(); ++i) {
        DogSelectItem* item = _dogSelectItems[i].Get();
        if (!item) continue;
        // Comes before the test for the chosen dog, so that one cannot be pressed again either.
        item->SetColliderEnabled(false);
        if (item == chosen) {
            // The position in _dogSelectItems is what gets saved, so the list must keep the same
            // dog order as the arrays read by that index, such as DressingDog::_dogs.
            TulvoSDK::PlayerPrefManagerBase::SetSelectedDog(static_cast<int>(i));
            continue;
        }
        Handle<DogSelectItem> other(item);
        Tween::DelayedCall(
            ReturnDelay,
            [other] {
                if (other) other->ReturnToCenter();
            },
            true)
            .SetTarget(item);
    }
}
