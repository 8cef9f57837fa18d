#pragma once
// The prom's walks over DollMover: the first child bobs and rocks to an absolute (0, 0, 5) degrees for
// the given loops while the figure moves over Environments.PromNight.BoyMoveTween (or the given tween).
#include "environments/DollMover.h"
#include "framework/config/GameConfig.h"

namespace PromWalks {

inline DefaultTween BoyMoveTween() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? config->Environments.PromNight.BoyMoveTween : DefaultTween{};
}

inline DollMover::Walk Walk(int loops, DefaultTween tween, bool world = false) {
    DollMover::Walk walk;
    walk.Loops = loops;
    walk.HasTween = true;
    walk.Tween = tween;
    walk.Degrees = {0, 0, DollMover::TiltDegrees};
    walk.TiltAbsolute = true;
    walk.World = world;
    return walk;
}

}  // namespace PromWalks
