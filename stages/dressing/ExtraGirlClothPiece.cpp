#include "stages/dressing/ExtraGirlClothPiece.h"

#include "engine/core/SceneManager.h"
#include "framework/GameConfig.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "stages/dressing/StageExtraGirlDressing.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Node;
using engine::Tween;

void ExtraGirlClothPiece::OnEnable() {
    SnapPiece::OnEnable();
    if (_targetPos) SetTargetNode(_targetPos->GetNode());
}

void ExtraGirlClothPiece::TryToGetTargetPos(Node* searchRoot) {
    if (!searchRoot) return;
    const std::string& name = GetNode()->Name();
    searchRoot->ForEachInSubtree([&](Node& n) {
        if (!_targetPos && n.CompareTag("TargetPos") && n.Name() == name)
            if (auto* sprite = n.GetComponent<engine::SpriteRenderer>()) _targetPos = sprite;
    });
}

void ExtraGirlClothPiece::TapPlaced() {
    if (auto* level = LevelManager::Instance()) level->RemoveCloth(this);
    ResetPiece(true);
}

void ExtraGirlClothPiece::Fetch() {
    auto* hands = HandController::Instance();
    if (!hands) {
        StopPulling();
        return;
    }
    if (_leftHandPos) hands->BringLeftHand(_leftHandPos.Get(), {});
    hands->SetTargetPiece(this);
    auto self = Self<ExtraGirlClothPiece>();
    hands->BringRightHand(
        _rightHandPos ? _rightHandPos.Get() : GetNode(),
        [self] {
            if (self) self->Pull(false);
        },
        AnimIDs::HoldID(), 1.0f);
}

void ExtraGirlClothPiece::PullBegin() { Tween::ScaleTo(GetNode(), _initialScale * PulledScale, PullScaleSeconds); }

void ExtraGirlClothPiece::SnapBegin(Node*) {
    auto* stage = StageExtraGirlDressing::Selected();
    Node* body = stage ? stage->TargetGirl.Get() : nullptr;
    if (body) GetNode()->SetParent(body, true);
}

float ExtraGirlClothPiece::SnapDistance() const {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.MinSnapDistance : DressingStageVars{}.MinSnapDistance;
}

void ExtraGirlClothPiece::Worn() {
    if (auto* sprite = _spriteRenderer.Get(); sprite && _targetPos) sprite->SetSortingOrder(_targetPos->SortingOrder());
    if (auto* level = LevelManager::Instance()) level->IsClothTypeFilled(this);
}

void ExtraGirlClothPiece::AfterSnap() {
    auto self = Self<ExtraGirlClothPiece>();
    Tween::DelayedCall(ReportDelay, [self] {
        auto* level = LevelManager::Instance();
        if (!level) return;
        if (self && self->IsPlaced())
            level->ClothPlaced(self.Get());
        else
            level->UnlockInput();
    });
}

void ExtraGirlClothPiece::ReturnedHome() {
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
}
