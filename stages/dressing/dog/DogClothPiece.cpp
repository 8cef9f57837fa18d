/*
 * Supplies the dog's side of the OutfitPiece steps: finding a target on the dressed dog, attaching
 * the piece to him, and keeping the worn list in step. The dog comes from the LevelManager and the
 * list's owner from RefManager; both are looked up at each use and may be null.
 */
#include "stages/dressing/dog/DogClothPiece.h"

#include "engine/core/common/Log.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/OutfitPieceHooks.h"
#include "stages/dressing/RefManager.h"
#include "stages/dressing/dog/DogClothesManager.h"

using engine::Node;

namespace {

DogClothesManager* Manager() {
    auto* refs = RefManager::Instance();
    return refs ? refs->DogClothes() : nullptr;
}

}  // namespace

Node* DogClothPiece::TargetSearchRoot() const {
    auto* level = LevelManager::Instance();
    return level ? level->ActiveDogBase() : nullptr;
}

void DogClothPiece::TapPlaced() {
    // The slot is freed in the worn list before the piece is reset.
    if (auto* manager = Manager()) manager->RemoveCloth(this);
    ResetPiece(true);
}

void DogClothPiece::Fetch() {
    // The target is looked up at the first fetch and kept, so later fetches skip the search while
    // the handle stays valid.
    if (!_targetPos) {
        TryToGetTargetPos(TargetSearchRoot());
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
    OutfitPiece::PullBegin();
    if (auto* cameras = CameraManager::Instance()) cameras->SetDogClothPiece(GetNode());
}

void DogClothPiece::SnapBegin(Node*) {
    Node* dog = TargetSearchRoot();
    if (!dog) {
        engine::Log::Warning("[DogClothPiece] no dressed dog: " + GetNode()->Name() + " lands where it is");
        return;
    }
    // A dog without children becomes the parent himself.
    GetNode()->SetParent(dog->ChildCount() > 0 ? dog->Child(0) : dog, true);
}

void DogClothPiece::Worn() {
    TakeTargetSortingOrder();
    if (auto* manager = Manager())
        manager->IsClothTypeFilled(this);
    else
        engine::Log::Warning("[DogClothPiece] no dog clothes manager: the slot of " + GetNode()->Name() +
                             " is not checked");
}

void DogClothPiece::AfterSnap() { OutfitPieceHooks::ReportPlacedAfter(*this, ReportDelay); }
