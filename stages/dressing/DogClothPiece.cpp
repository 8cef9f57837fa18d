/*
 * Supplies the dog's side of the drag and snap run by SnapPiece: it finds the target sprite on the
 * active dog, hands that node to the base class and parents the landing piece to the dog. A fetch
 * goes ahead only once a target is known. After landing, the clothes manager checks the slot; a
 * tap on a worn piece takes it off that manager's list before sending it home.
 */
#include "stages/dressing/DogClothPiece.h"

#include "engine/core/Log.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DogClothesManager.h"
#include "stages/dressing/OutfitPieceHooks.h"
#include "stages/dressing/RefManager.h"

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
    // A target wired in the scene or found earlier is kept; only an unset one is searched for.
    if (!_targetPos)
        if (auto* level = LevelManager::Instance()) TryToGetTargetPos(level->ActiveDogBase());
    if (_targetPos) SetTargetNode(_targetPos->GetNode());
}

void DogClothPiece::TryToGetTargetPos(Node* searchRoot) {
    if (_targetPos) return;
    if (auto* sprite = OutfitPieceHooks::FindTargetSprite(searchRoot, GetNode()->Name())) _targetPos = sprite;
}

void DogClothPiece::TapPlaced() {
    if (auto* manager = Manager()) manager->RemoveCloth(this);
    ResetPiece(true);
}

// Repeats the search done on enabling, since the level may have had no active dog at that time.
void DogClothPiece::Fetch() {
    if (!_targetPos) {
        if (auto* level = LevelManager::Instance()) TryToGetTargetPos(level->ActiveDogBase());
        if (_targetPos) SetTargetNode(_targetPos->GetNode());
    }
    if (!_targetPos) {
        // Nowhere to snap to: a pulled piece could only be dropped again.
        engine::Log::Warning("[DogClothPiece] " + GetNode()->Name() + " has no target on the dog: not fetched");
        StopPulling();
        return;
    }
    OutfitPieceHooks::BringHands(*this);
}

void DogClothPiece::PullBegin() {
    // Measured from the initial scale, so earlier scaling does not add up: an initial 2 goes to
    // 2.6 even if the fetch had already enlarged the piece.
    Tween::ScaleTo(GetNode(), _initialScale * PulledScale, PullScaleSeconds);
    if (auto* cameras = CameraManager::Instance()) cameras->SetDogClothPiece(GetNode());
}

void DogClothPiece::SnapBegin(Node*) {
    auto* level = LevelManager::Instance();
    Node* dog = level ? level->ActiveDogBase() : nullptr;
    if (!dog) {
        engine::Log::Warning("[DogClothPiece] no dressed dog: " + GetNode()->Name() + " lands where it is");
        // The piece keeps its present parent in this case.
        return;
    }
    GetNode()->SetParent(dog->ChildCount() > 0 ? dog->Child(0) : dog, true);
}

float DogClothPiece::SnapDistance() const { return OutfitPieceHooks::SnapDistance(); }

void DogClothPiece::Worn() {
    OutfitPieceHooks::TakeSortingOrder(_spriteRenderer.Get(), _targetPos.Get());
    if (auto* manager = Manager())
        manager->IsClothTypeFilled(this);
    else
        engine::Log::Warning("[DogClothPiece] no dog clothes manager: the slot of " + GetNode()->Name() +
                             " is not checked");
}

void DogClothPiece::AfterSnap() { OutfitPieceHooks::ReportPlacedAfter(*this, ReportDelay); }

void DogClothPiece::ReturnedHome() { OutfitPieceHooks::BackToSelection(); }
