/*
 * Gives a frame-by-frame game its own engine hook and turns each press into a short tap. Press
 * puts the finger down, and the next OnFrame lifts it before Frame may run again.
 */
#include "content/autoplay/minigames/AutoplayFrameGame.h"

#include <string>

#include "content/moves/Finger.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"

AutoplayFrameGame::AutoplayFrameGame() {
    // The hook holds only a weak reference, so it does not keep the token alive and can tell when
    // the episode is gone.
    std::weak_ptr<bool> token = alive;
    frameHook = engine::Engine::AddHook(
        engine::EnginePhase::Update,
        [this, token] {
            if (token.lock()) OnFrame();
        },
        1001);
}

AutoplayFrameGame::~AutoplayFrameGame() = default;

void AutoplayFrameGame::Press(engine::Node* at, const char* what) {
    engine::Log::Info(std::string("autoplay: tap ") + what);
    moves::Press(moves::TouchPointOf(*at));
    releasePending = true;
}

bool AutoplayFrameGame::Shown(const engine::Handle<engine::Node>& node) { return node && node->ActiveInHierarchy(); }

void AutoplayFrameGame::OnFrame() {
    // A press made by Frame in frame 10 is released in frame 11, and Frame runs again in frame 12.
    if (releasePending) {
        moves::Release();
        releasePending = false;
        return;
    }
    Frame();
}
