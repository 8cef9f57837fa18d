#pragma once
// The scripted player's moves as the tests of the drag-and-snap pieces use them: wear a piece, tap a
// worn one off, swipe the book.
#include <string>

#include "content/moves/DressingMoves.h"
#include "engine/core/Node.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/SnapPiece.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayMoves.h"

namespace SnapPiecePlay {

inline bool Wear(GameHarness& h, SnapPiece& piece) {
    if (!piece.TargetNode() || !PlayMove(h, moves::WearPiece(piece))) return false;
    auto* level = LevelManager::Instance();
    return h.AdvanceUntil([&] { return piece.IsPlaced() && !level->IsInputLocked; }, 3);
}

// A press and a release on the piece: takes a worn piece off.
inline void TapOff(GameHarness& h, SnapPiece& piece) {
    h.TapAt(h.ScreenPointOf(*piece.GetNode()));
    h.Advance(1);
}

// One press, a horizontal move of `pixels`, one release, from the screen's centre.
inline void SwipeHorizontal(GameHarness& h, float pixels) { PlayMove(h, moves::Swipe({540, 900}, {pixels, 0})); }

}  // namespace SnapPiecePlay
