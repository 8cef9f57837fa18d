/*
 * Builds the dressing gestures out of small steps, each a function called every frame until it
 * returns true. Longer moves chain shorter ones and pass the finger's position along in a shared
 * pointer. Screen positions given as arguments are read when a gesture is built, while targets on
 * the doll are read again as it plays.
 */
#include "content/moves/DressingMoves.h"

#include <algorithm>

#include "content/moves/Finger.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/platform/Screen.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/SnapPiece.h"
#include "stages/dressing/girl/ClothPiece.h"

namespace moves {

Gesture Tap(glm::vec2 at) {
    Gesture g;
    g.Then([at] {
        Press(at);
        return true;
    });
    return g.Then(LetGo());
}

Gesture TapNode(const engine::Node& node) { return Tap(ScreenOf(node)); }

Gesture Swipe(glm::vec2 from, glm::vec2 delta) {
    Gesture g;
    g.Then([from] {
        Press(from);
        return true;
    });
    g.Then([from, delta] {
        MoveTo(from + delta);
        return true;
    });
    // The step is done on its third call: the counter goes 2, 1, 0.
    int frames = 3;
    g.Then([frames]() mutable { return --frames <= 0; });
    return g.Then(LetGo());
}

// On a screen 1920 high this is 576 above the centre.
glm::vec2 SwipeStart() { return ScreenCentre() + glm::vec2(0, engine::Screen::Height() * 0.3f); }

Gesture PullPaper(float requiredSwipe) { return Swipe(SwipeStart(), {0, -requiredSwipe * SwipeFactor}); }

// A threshold of 100 gives a swipe of 250, well past it in a single move.
Gesture TurnPage(float requiredSwipe) { return Swipe(SwipeStart(), {-requiredSwipe * SwipeFactor, 0}); }

// `finger` is set right here, before the gesture plays, so build it when the piece is already at
// its place. The wait also ends if the piece is destroyed.
Gesture PressUntilCarried(SnapPiece& piece, glm::vec2 at, FingerAt finger, double within) {
    engine::Handle<SnapPiece> handle(&piece);
    *finger = at;
    Gesture g;
    g.Then([finger] {
        Press(*finger);
        return true;
    });
    return g.Then([handle] { return !handle || handle->IsDragging(); }, within);
}

Gesture PressAndHold(ClothPiece& piece, FingerAt finger, double within) {
    return PressUntilCarried(piece, ScreenOf(*piece.GetNode()), finger, within);
}

// `frames` must be at least 1, since it is the divisor. With 4 frames the finger is at 0.25, 0.5,
// 0.75 and then exactly at `to`.
Gesture MoveOver(FingerAt finger, glm::vec2 to, int frames) {
    auto from = std::make_shared<glm::vec2>(0);
    int frame = 0;
    Gesture g;
    return g.Then([finger, from, to, frames, frame]() mutable {
        // The start is taken on the first frame, because earlier steps may have moved the finger
        // since the gesture was built.
        if (frame == 0) *from = *finger;
        ++frame;
        *finger = *from + (to - *from) * (static_cast<float>(frame) / static_cast<float>(frames));
        MoveTo(*finger);
        return frame >= frames;
    });
}

// Ends at once when the piece or its target is missing, and leaves the finger down; the caller
// adds the release.
Gesture FollowTarget(ClothPiece& piece, FingerAt finger, int frames) {
    engine::Handle<ClothPiece> handle(&piece);
    int frame = 0;
    Gesture g;
    return g.Then([handle, finger, frames, frame]() mutable {
        if (!handle || !handle->TargetPos() || frame >= frames) return true;
        ++frame;
        *finger = ScreenOf(*handle->TargetPos()->GetNode());
        MoveTo(*finger);
        return frame >= frames;
    });
}

Gesture LetGo() {
    Gesture g;
    return g.Then([] {
        Release();
        return true;
    });
}

Gesture WaitForInput() {
    Gesture g;
    return g.Then([] {
        auto* level = LevelManager::Instance();
        // No level counts as open input, so the gesture can't wait for one that is not there.
        return !level || !level->IsInputLocked;
    });
}

Gesture WearPiece(ClothPiece& piece) {
    engine::Handle<ClothPiece> handle(&piece);
    auto finger = std::make_shared<glm::vec2>(0);
    Gesture g = PressAndHold(piece, finger);
    auto from = std::make_shared<glm::vec2>(0);
    int frame = 0;
    // The start stays fixed while the target is re-read: frame 6 of 12 is halfway to wherever the
    // target is now. From frame 12 the finger sits on it, until the piece is placed or frame 42 is
    // reached.
    g.Then([handle, finger, from, frame]() mutable {
        if (!handle || !handle->TargetPos()) return true;
        if (frame == 0) *from = *finger;
        ++frame;
        glm::vec2 to = ScreenOf(*handle->TargetPos()->GetNode());
        *finger = *from + (to - *from) * std::min(1.0f, static_cast<float>(frame) / DragFrames);
        MoveTo(*finger);
        return frame >= DragFrames + SettleFrames || handle->IsPlaced();
    });
    // These steps follow even if the target was missing, so the finger does not stay down.
    return g.Then(LetGo()).Then(WaitForInput());
}

// Unlike the other overload it jumps straight to the target, then holds there for up to 42 frames.
Gesture WearPiece(SnapPiece& piece) {
    engine::Handle<SnapPiece> handle(&piece);
    auto finger = std::make_shared<glm::vec2>(0);
    Gesture g = PressUntilCarried(piece, ScreenOf(*piece.GetNode()), finger, 2);
    int frame = 0;
    g.Then([handle, finger, frame]() mutable {
        if (!handle || !handle->TargetNode()) return true;
        ++frame;
        *finger = ScreenOf(*handle->TargetNode());
        MoveTo(*finger);
        return frame >= DragFrames + SettleFrames || handle->IsPlaced();
    });
    return g.Then(LetGo()).Then(WaitForInput());
}

}  // namespace moves
