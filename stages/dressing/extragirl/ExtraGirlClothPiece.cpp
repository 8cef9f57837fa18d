/*
 * Hangs a landing piece on the body of the stage that RefManager has selected, gives it the
 * target's sorting order and passes it to LevelManager. A tap on a placed piece takes it off the
 * level's list and resets it.
 */
#include "stages/dressing/extragirl/ExtraGirlClothPiece.h"

#include "levelflow/level/LevelManager.h"
#include "stages/dressing/OutfitPieceHooks.h"
#include "stages/dressing/RefManager.h"
#include "stages/dressing/extragirl/StageExtraGirlDressing.h"

using engine::Node;

void ExtraGirlClothPiece::TapPlaced() {
    if (auto* level = LevelManager::Instance()) level->RemoveCloth(this);
    ResetPiece(true);
}

void ExtraGirlClothPiece::Fetch() { OutfitPieceHooks::BringHands(*this); }

void ExtraGirlClothPiece::SnapBegin(Node*) {
    auto* refs = RefManager::Instance();
    StageExtraGirlDressing* stage = refs ? refs->SelectedGirl() : nullptr;
    Node* body = stage ? stage->TargetGirl.Get() : nullptr;
    // Without a manager, a selected stage or a wired body the piece keeps its present parent.
    if (body) GetNode()->SetParent(body, true);
}

void ExtraGirlClothPiece::Worn() {
    TakeTargetSortingOrder();
    if (auto* level = LevelManager::Instance()) level->IsClothTypeFilled(this);
}

void ExtraGirlClothPiece::AfterSnap() { OutfitPieceHooks::ReportPlacedAfter(*this, ReportDelay); }
