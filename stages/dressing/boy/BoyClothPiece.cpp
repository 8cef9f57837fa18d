/*
 * Fills in the piece hooks for the boy: a landed piece hangs under its target and is reported to
 * the level manager, and a tap on a worn one takes it off that list before sending it home.
 */
#include "stages/dressing/boy/BoyClothPiece.h"

#include "levelflow/level/LevelManager.h"
#include "stages/dressing/OutfitPieceHooks.h"

using engine::Node;

void BoyClothPiece::OnEnable() {
    OutfitPiece::OnEnable();
    MakeBackCopy();
}

void BoyClothPiece::OnDisable() {
    myseq0.Kill();
    OutfitPiece::OnDisable();
}

void BoyClothPiece::TapPlaced() {
    auto* level = LevelManager::Instance();
    if (!level) return;
    level->RemoveCloth(this);
    if (_clothType == eClothTypes::Hair) {
        bool otherHair = false;
        // This piece is left out of the search, so taking off the only hair sets the flag; if
        // another hair is worn, the flag is left as it was.
        for (auto& worn : level->WornClothesBoy())
            if (worn && worn.Get() != this && worn->SlotType() == eClothTypes::Hair) otherHair = true;
        if (!otherHair) level->BoyHasDefaultHair = true;
    }
    ResetPiece(true);
    OnClothReset.Raise(this);
}

void BoyClothPiece::Fetch() { OutfitPieceHooks::BringHands(*this); }

void BoyClothPiece::SnapBegin(Node* spot) { GetNode()->SetParent(spot, true); }

void BoyClothPiece::Worn() {
    TakeTargetSortingOrder();
    if (auto* level = LevelManager::Instance()) level->IsClothTypeFilled(this);
}

void BoyClothPiece::AfterSnap() { OutfitPieceHooks::ReportPlacedAfter(*this, ReportDelay); }
