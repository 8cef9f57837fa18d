#pragma once
// Hook bodies shared by the outfit pieces that both hands fetch and the level manager hears about (the
// boy's, the girl friend's and the dog's). They are templates because the hand controller and the level
// manager take each kind of piece by its own type.
#include <string>

#include "engine/core/Bind.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "levelflow/level/LevelManager.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

namespace OutfitPieceHooks {
// The first sprite tagged "TargetPos" under `searchRoot` (itself included) with the given name; null if none.
engine::SpriteRenderer* FindTargetSprite(engine::Node* searchRoot, const std::string& name);
float SnapDistance();    // Game.DressingStage.MinSnapDistance, the default without a config
void BackToSelection();  // the cloth selection camera, after a piece went home
void TakeSortingOrder(engine::SpriteRenderer* sprite, const engine::SpriteRenderer* target);  // both optional

// The left hand steadies the page (when it has a spot) and the right hand fetches the piece, whose hold
// pulls it; without a hand controller the fetch is cancelled.
template <class Piece>
void BringHands(Piece& piece) {
    auto* hands = HandController::Instance();
    if (!hands) {
        piece.StopPulling();
        return;
    }
    if (piece._leftHandPos) hands->BringLeftHand(piece._leftHandPos.Get(), {});
    hands->SetTargetPiece(&piece);
    hands->BringRightHand(piece._rightHandPos ? piece._rightHandPos.Get() : piece.GetNode(),
                          engine::Bind(&piece, &Piece::Pull, false), AnimIDs::HoldID(), 1.0f);
}

// `delay` seconds after the snap, tells the level manager the piece is placed; the report unlocks input,
// so if the piece is gone or off by then, input is unlocked all the same.
template <class Piece>
void ReportPlacedAfter(Piece& piece, float delay) {
    engine::Handle<Piece> self(&piece);
    engine::Tween::DelayedCall(delay, [self] {
        auto* level = LevelManager::Instance();
        if (!level) return;
        if (self && self->IsPlaced())
            level->ClothPlaced(self.Get());
        else
            level->UnlockInput();
    });
}
}  // namespace OutfitPieceHooks
