#include "stages/dressing/BoyClothPiece.h"

#include "framework/GameConfig.h"
#include "framework/PoolManager.h"
#include "levelflow/CameraManager.h"
#include "levelflow/LevelManager.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

using engine::Node;
using engine::Tween;

void BoyClothPiece::OnEnable() {
    SnapPiece::OnEnable();
    Init();
}

void BoyClothPiece::OnDisable() {
    myseq0.Kill();
    SnapPiece::OnDisable();
}

void BoyClothPiece::Init() {
    if (_targetPos) SetTargetNode(_targetPos->GetNode());
    if (_isCalled) return;
    auto* pool = TulvoSDK::PoolManager::Instance();
    Node* copy = pool ? pool->Dequeue(ePoolType::BackType) : nullptr;
    if (!copy) return;  // the pool logs a missing template; the piece works without its back copy
    _isCalled = true;
    Node* self = GetNode();
    copy->SetParent(self->Parent(), false);
    copy->SetPosition(self->Position() + self->Forward() * BackCopyDepth);
    copy->SetRotation(self->Rotation());
    copy->SetLocalScale(self->LocalScale());
    if (auto* sprite = copy->GetComponentInChildren<engine::SpriteRenderer>(true); sprite && _spriteRenderer) {
        sprite->SetSprite(_spriteRenderer->GetSprite());
        sprite->SetSortingOrder(_spriteRenderer->SortingOrder() - 1);
    }
    _connectedPiece = copy;
}

void BoyClothPiece::TryToGetTargetPos(Node* searchRoot) {
    if (!searchRoot) return;
    const std::string& name = GetNode()->Name();
    searchRoot->ForEachInSubtree([&](Node& n) {
        if (!_targetPos && n.CompareTag("TargetPos") && n.Name() == name)
            if (auto* sprite = n.GetComponent<engine::SpriteRenderer>()) _targetPos = sprite;
    });
}

void BoyClothPiece::TapPlaced() {
    auto* level = LevelManager::Instance();
    if (!level) return;
    level->RemoveCloth(this);
    if (_clothType == eClothTypes::Hair) {
        bool otherHair = false;
        for (auto& worn : level->WornClothesBoy())
            if (worn && worn.Get() != this && worn->ClothType() == eClothTypes::Hair) otherHair = true;
        if (!otherHair) level->BoyHasDefaultHair = true;
    }
    ResetPiece(true);
    OnClothReset.Raise(this);
}

void BoyClothPiece::Fetch() {
    auto* hands = HandController::Instance();
    if (!hands) {
        StopPulling();
        return;
    }
    if (_leftHandPos) hands->BringLeftHand(_leftHandPos.Get(), {});
    hands->SetTargetPiece(this);
    auto self = Self<BoyClothPiece>();
    hands->BringRightHand(
        _rightHandPos ? _rightHandPos.Get() : GetNode(),
        [self] {
            if (self) self->Pull(false);
        },
        AnimIDs::HoldID(), 1.0f);
}

void BoyClothPiece::PullBegin() { Tween::ScaleTo(GetNode(), _initialScale * PulledScale, PullScaleSeconds); }

void BoyClothPiece::SnapBegin(Node* spot) { GetNode()->SetParent(spot, true); }

float BoyClothPiece::SnapDistance() const {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Game.DressingStage.MinSnapDistance : DressingStageVars{}.MinSnapDistance;
}

void BoyClothPiece::Worn() {
    if (auto* sprite = _spriteRenderer.Get(); sprite && _targetPos) sprite->SetSortingOrder(_targetPos->SortingOrder());
    if (auto* level = LevelManager::Instance()) level->IsClothTypeFilled(this);
}

void BoyClothPiece::AfterSnap() {
    // The report unlocks input; if the piece is gone by then, input is unlocked all the same.
    auto self = Self<BoyClothPiece>();
    Tween::DelayedCall(ReportDelay, [self] {
        auto* level = LevelManager::Instance();
        if (!level) return;
        if (self && self->IsPlaced())
            level->ClothPlaced(self.Get());
        else
            level->UnlockInput();
    });
}

void BoyClothPiece::ReturnedHome() {
    if (auto* cameras = CameraManager::Instance())
        cameras->SwitchCamera(CameraManager::eCameras::ClothSelectionCamera, false);
}
