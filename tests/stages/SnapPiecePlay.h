#pragma once
// Gestures shared by the tests of the drag-and-snap pieces: press and hold a piece until the hand holds
// it, bring it over its target re-aiming every frame, let go once it sits there.
#include <string>

#include "engine/core/Node.h"
#include "levelflow/LevelManager.h"
#include "stages/dressing/SnapPiece.h"
#include "tests/support/GameHarness.h"

namespace SnapPiecePlay {

inline bool Wear(GameHarness& h, SnapPiece& piece) {
    if (!piece.TargetNode()) return false;
    glm::vec2 finger = h.ScreenPointOf(*piece.GetNode());
    h.Press(finger);
    if (!h.AdvanceUntil([&] { return piece.IsDragging(); }, 3)) return false;
    for (int i = 0; i < 90 && !piece.IsPlaced(); ++i) {
        finger = h.ScreenPointOf(*piece.TargetNode());
        h.MoveTo(finger);
    }
    h.Release(finger);
    auto* level = LevelManager::Instance();
    return h.AdvanceUntil([&] { return piece.IsPlaced() && !level->IsInputLocked; }, 3);
}

// A press and a release on the piece: takes a worn piece off.
inline void TapOff(GameHarness& h, SnapPiece& piece) {
    h.TapAt(h.ScreenPointOf(*piece.GetNode()));
    h.Advance(1);
}

// One press, a horizontal move of `pixels` over a few frames, one release, from the screen's centre.
inline void SwipeHorizontal(GameHarness& h, float pixels) {
    glm::vec2 from{540, 900};
    h.Press(from);
    for (int i = 1; i <= 4; ++i) h.MoveTo(from + glm::vec2(pixels * static_cast<float>(i) / 4, 0));
    h.Release(from + glm::vec2(pixels, 0));
}

}  // namespace SnapPiecePlay
