/*
 * Fills in the steps that SnapPiece leaves open for the girl friend's clothes, mostly through the
 * shared OutfitPieceHooks. A tap fetches the piece with both hands, a snap hangs it on her body,
 * and landing registers it with the level manager. The delayed placement report follows the snap.
 */
#include "stages/dressing/ExtraGirlClothPiece.h"

#include "engine/core/SceneManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/OutfitPieceHooks.h"
#include "stages/dressing/RefManager.h"
#include "stages/dressing/StageExtraGirlDressing.h"

using engine::Node;
using engine::Tween;

void ExtraGirlClothPiece::OnEnable() {
    SnapPiece::OnEnable();
    if (_targetPos) SetTargetNode(_targetPos->GetNode());
}

void ExtraGirlClothPiece::TryToGetTargetPos(Node* searchRoot) {
    if (_targetPos) return;
    if (auto* sprite = OutfitPieceHooks::FindTargetSprite(searchRoot, GetNode()->Name())) _targetPos = sprite;
}

// Takes the piece off the worn list before ResetPiece sends it home with the shrink-and-grow
// animation.
void ExtraGirlClothPiece::TapPlaced() {
    if (auto* level = LevelManager::Instance()) level->RemoveCloth(this);
    ResetPiece(true);
}

void ExtraGirlClothPiece::Fetch() { OutfitPieceHooks::BringHands(*this); }

// The factor applies to the initial scale, not to the fetched one: an initial 0.5 becomes 0.65,
// whatever the fetch tween had reached.
void ExtraGirlClothPiece::PullBegin() { Tween::ScaleTo(GetNode(), _initialScale * PulledScale, PullScaleSeconds); }

// Runs before the snap tweens start. If no stage or body is registered, the piece keeps its parent
// and still moves to its target.
void ExtraGirlClothPiece::SnapBegin(Node*) {
    auto* refs = RefManager::Instance();
    StageExtraGirlDressing* stage = refs ? refs->SelectedGirl() : nullptr;
    Node* body = stage ? stage->TargetGirl.Get() : nullptr;
    if (body) GetNode()->SetParent(body, true);
}

float ExtraGirlClothPiece::SnapDistance() const { return OutfitPieceHooks::SnapDistance(); }

void ExtraGirlClothPiece::Worn() {
    OutfitPieceHooks::TakeSortingOrder(_spriteRenderer.Get(), _targetPos.Get());
    if (auto* level = LevelManager::Instance()) level->IsClothTypeFilled(this);
}

void ExtraGirlClothPiece::AfterSnap() { OutfitPieceHooks::ReportPlacedAfter(*this, ReportDelay); }

void ExtraGirlClothPiece::ReturnedHome() { OutfitPieceHooks::BackToSelection(); }
