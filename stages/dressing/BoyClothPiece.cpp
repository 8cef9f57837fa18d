/*
 * Fills in the steps that SnapPiece leaves open for the boy's clothes. Most steps go to
 * OutfitPieceHooks, while this class handles its own target sprite, its pull scale and the tap
 * that takes a worn piece off.
 */
#include "stages/dressing/BoyClothPiece.h"

#include "levelflow/level/LevelManager.h"
#include "stages/dressing/OutfitPieceHooks.h"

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
    MakeBackCopy();
}

void BoyClothPiece::TryToGetTargetPos(Node* searchRoot) {
    // A target that is already wired is kept, so repeated calls change nothing.
    if (_targetPos) return;
    if (auto* sprite = OutfitPieceHooks::FindTargetSprite(searchRoot, GetNode()->Name())) _targetPos = sprite;
}

void BoyClothPiece::TapPlaced() {
    auto* level = LevelManager::Instance();
    if (!level) return;
    level->RemoveCloth(this);
    if (_clothType == eClothTypes::Hair) {
        bool otherHair = false;
        // Skips this piece and looks for other worn hair; the boy's own hair returns only when
        // there is none.
        for (auto& worn : level->WornClothesBoy())
            if (worn && worn.Get() != this && worn->SlotType() == eClothTypes::Hair) otherHair = true;
        if (!otherHair) level->BoyHasDefaultHair = true;
    }
    // The event comes after the reset has been started, so listeners find the piece already off
    // the worn list.
    ResetPiece(true);
    OnClothReset.Raise(this);
}

void BoyClothPiece::Fetch() { OutfitPieceHooks::BringHands(*this); }

void BoyClothPiece::PullBegin() { Tween::ScaleTo(GetNode(), _initialScale * PulledScale, PullScaleSeconds); }

void BoyClothPiece::SnapBegin(Node* spot) { GetNode()->SetParent(spot, true); }

float BoyClothPiece::SnapDistance() const { return OutfitPieceHooks::SnapDistance(); }

void BoyClothPiece::Worn() {
    // Takes the target sprite's order so the piece is drawn at that sprite's layer on the boy.
    OutfitPieceHooks::TakeSortingOrder(_spriteRenderer.Get(), _targetPos.Get());
    if (auto* level = LevelManager::Instance()) level->IsClothTypeFilled(this);
}

void BoyClothPiece::AfterSnap() { OutfitPieceHooks::ReportPlacedAfter(*this, ReportDelay); }

void BoyClothPiece::ReturnedHome() { OutfitPieceHooks::BackToSelection(); }
