#pragma once
// The amusement park's carousel (its first sub-stage): Activate sets every horse going, 2 s later the
// bubbles play, and when they have closed the park hears OnMinistageCompleted.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "framework/motion/Mover.h"

class PopupSpawner;

class AmusementParkCarouselStage final : public engine::Behaviour {
public:
    static constexpr float BubblesDelay = 2;  // seconds from Activate

    // Template data
    engine::Handle<PopupSpawner> _popupSpawner;
    std::vector<engine::Handle<TulvoSDK::Mover>> _horses;

    // Commands
    void Activate();

    // Queries
    bool IsDone() const { return done; }

private:
    void OnPopupsDone();

    engine::Tween bubbles;
    bool done = false;
};
