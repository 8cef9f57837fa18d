/*
 * Assembles the dog stage's gestures from steps that run later, frame by frame. WearDogPiece
 * chains a press, a drag and a wait; they share the finger's position and the release time through
 * shared pointers, and hold the piece by a handle so that they can end if it disappears.
 */
#include "content/moves/DogMoves.h"

#include <memory>

#include "content/moves/Finger.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/dog/DogClothPiece.h"

namespace moves {

Gesture TapDogNode(const engine::Node& node) { return Tap(PositionOnScreen(node)); }

Gesture PressAndHold(DogClothPiece& piece, FingerAt finger, double within) {
    return PressUntilCarried(piece, PositionOnScreen(*piece.GetNode()), finger, within);
}

Gesture DragOntoDog(DogClothPiece& piece, FingerAt finger, std::shared_ptr<double> releasedAt) {
    engine::Handle<DogClothPiece> handle(&piece);
    int frames = 0;
    Gesture g;
    return g.Then([handle, finger, releasedAt, frames]() mutable {
        // With no piece or no target, the finger is still lifted, and `releasedAt` keeps its old
        // value, which WearDogPiece reads as nothing to wait for.
        if (!handle || !handle->TargetPos()) {
            ReleaseAt(*finger);
            return true;
        }
        glm::vec2 target = PositionOnScreen(*handle->TargetPos()->GetNode());
        ++frames;
        // Covers an equal share of what is left, so a moving target is still met on frame 20. For
        // 200 pixels, frame 1 moves 200 / 20 = 10, frame 2 moves 190 / 19 = 10, and the last
        // divides by 1 and lands exactly.
        if (frames <= DogDragFrames)
            *finger += (target - *finger) / static_cast<float>(DogDragFrames - frames + 1);
        else
            *finger = target;
        MoveTo(*finger);
        // Lets go as soon as the piece is placed, or on frame 51 at the latest.
        if (!handle->IsPlaced() && frames <= DogDragFrames + DogFollowFrames) return false;
        ReleaseAt(*finger);
        if (releasedAt) *releasedAt = engine::Time::unscaledTime;
        return true;
    });
}

Gesture WearDogPiece(DogClothPiece& piece) {
    engine::Handle<DogClothPiece> handle(&piece);
    auto finger = std::make_shared<glm::vec2>(0);
    auto releasedAt = std::make_shared<double>(-1);  // below zero: let go without a target, nothing to wait for
    Gesture g = PressAndHold(piece, finger);
    g.Then(DragOntoDog(piece, finger, releasedAt));
    return g.Then(
        [handle, releasedAt] {
            if (!handle || *releasedAt < 0) return true;
            auto* level = LevelManager::Instance();
            if (handle->IsPlaced()) return !level || !level->IsInputLocked;
            // It went back to the book: try again.
            return !handle->IsDragging() && engine::Time::unscaledTime - *releasedAt > DogHoldTimeout;
        },
        1e9);
}

}  // namespace moves
