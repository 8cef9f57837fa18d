#pragma once
// Hook bodies shared by the outfit pieces (OutfitPiece: the boy's, the girl friend's and the dog's) that
// need the piece's own type, because the hand controller and the level manager take each kind of piece
// by it.
#include "engine/core/Bind.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "levelflow/level/LevelManager.h"
#include "stages/hands/AnimIDs.h"
#include "stages/hands/HandController.h"

namespace OutfitPieceHooks {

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
