#include "stages/dressing/DogClothPiece.h"

#include "engine/core/Log.h"
#include "framework/GameConfig.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "stages/dressing/DogClothesManager.h"
#include "stages/dressing/RefManager.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Node;
using engine::Tween;

namespace {

DogClothesManager* Manager() {
    auto* refs = RefManager::Instance();
    return refs ? refs->DogClothes() : nullptr;
}

}  // namespace

void DogClothPiece::OnEnable() {
    SnapPiece::OnEnable();
    if (!_targetPos)
        if (auto* level = LevelManager::Instance()) TryToGetTargetPos(level->ActiveDogBase());
    if (_targetPos) SetTargetNode(_targetPos->GetNode());
}

void DogClothPiece::TryToGetTargetPos(Node* searchRoot) {
    if (!searchRoot) return;
    const std::string& name = GetNode()->Name();
    searchRoot->ForEachInSubtree([&](Node& n) {
        if (!_targetPos && n.CompareTag("TargetPos") && n.Name() == name)
            if (auto* sprite = n.GetComponent<engine::SpriteRenderer>()) _targetPos = sprite;
    });
}

void DogClothPiece::TapPlaced() {
    if (auto* manager = Manager()) manager->RemoveCloth(this);
    ResetPiece(true);
}

void DogClothPiece::Fetch() {
    if (!_targetPos) {
        if (auto* level = LevelManager::Instance()) TryToGetTargetPos(level->ActiveDogBase());
        if (_targetPos) SetTargetNode(_targetPos->GetNode());
    }
    auto* hands = HandController::Instance();
    if (!_targetPos) {
        // Nowhere to snap to: a pulled piece could only be dropped again.
        engine::Log::Warning("[DogClothPiece] " + GetNode()->Name() + " has no target on the dog: not fetched");
        StopPulling();
        return;
    }
    if (!hands) {
        StopPulling();
        return;
    }
    if (_leftHandPos) hands->BringLeftHand(_leftHandPos.Get(), {});
    hands->SetTargetPiece(this);
    auto self = Self<DogClothPiece>();
    hands->BringRightHand(
        _rightHandPos ? _rightHandPos.Get() : GetNode(),
        [self] {
            if (self) self->Pull(false);
        },
        AnimIDs::HoldID(), 1.0f);
}

void DogClothPiece::PullBegin() {
    Tween::ScaleTo(GetNode(), _initialScale * PulledScale, PullScaleSeconds);
    if (auto* cameras = CameraManager::Instance()) cameras->SetDogClothPiece(GetNode());
}

void DogClothPiece::SnapBegin(Node*) {
    auto* level = LevelManager::Instance();
    Node* dog = level ? level->ActiveDogBase() : nullptr;
    if (!dog) {
        engine::Log::Warning("[DogClothPiece] no dressed dog: " + GetNode()->Name() + " lands where it is");
        return;
    }
    GetNode()->SetParent(dog->ChildCount() > 0 ? dog->Child(0) : dog, true);
}

float DogClothPiece::SnapDistance() const {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.MinSnapDistance : DressingStageVars{}.MinSnapDistance;
}

void DogClothPiece::Worn() {
    if (auto* sprite = _spriteRenderer.Get(); sprite && _targetPos) sprite->SetSortingOrder(_targetPos->SortingOrder());
    if (auto* manager = Manager())
        manager->IsClothTypeFilled(this);
    else
        engine::Log::Warning("[DogClothPiece] no dog clothes manager: the slot of " + GetNode()->Name() +
                             " is not checked");
}

void DogClothPiece::AfterSnap() {
    // The report unlocks input; if the piece is gone by then, input is unlocked all the same.
    auto self = Self<DogClothPiece>();
    Tween::DelayedCall(ReportDelay, [self] {
        auto* level = LevelManager::Instance();
        if (!level) return;
        if (self && self->IsPlaced())
            level->ClothPlaced(self.Get());
        else
            level->UnlockInput();
    });
}

void DogClothPiece::ReturnedHome() {
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
}
