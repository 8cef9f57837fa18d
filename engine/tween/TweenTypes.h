#pragma once
// The small vocabularies a tween is configured with.

namespace engine {

// What a tween does at the end of each loop.
enum class LoopType {
    Restart,      // jump back to the start value and play again
    Yoyo,         // play backwards, then forwards again, and so on
    Incremental,  // carry on from the end value by the same change each loop
};

// Which engine phase advances a tween (see Behaviour.h for the frame order).
enum class UpdateType {
    Normal,  // once per frame, after the behaviours' Update
    Late,    // once per frame, after the behaviours' LateUpdate
    Fixed,   // once per physics step (0.02 s of game time)
};

// How a rotation tween reaches its end angles.
enum class RotateMode {
    Fast,           // the shortest way round, never more than 180 degrees on any path
    FastBeyond360,  // the Euler angles are interpolated as numbers, so 720 spins twice
};

// How a path tween joins its points.
enum class PathType {
    Linear,      // straight segments
    CatmullRom,  // a smooth curve through every point
};

enum class Axis { X, Y, Z };

}  // namespace engine
