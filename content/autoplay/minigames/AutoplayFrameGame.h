#pragma once
// The scripted player of a game on the streamer's screen that is played frame by frame (the runner's
// jumps, the arrows' shots): Frame runs at every Update after the game's scripts, and a press made
// there or in Tick is released at the next frame, which that frame spends.
#include <memory>

#include "content/autoplay/AutoplayEnvironment.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Node;
}

class AutoplayFrameGame : public AutoplayEpisode {
public:
    AutoplayFrameGame(const AutoplayFrameGame&) = delete;
    AutoplayFrameGame& operator=(const AutoplayFrameGame&) = delete;

protected:
    AutoplayFrameGame();
    ~AutoplayFrameGame() override;

    virtual void Frame() = 0;                        // a frame without a release to make
    void Press(engine::Node* at, const char* what);  // prints "autoplay: tap <what>"
    bool IsReleasePending() const { return releasePending; }
    static bool Shown(const engine::Handle<engine::Node>& node);  // set and active in the hierarchy

private:
    void OnFrame();

    // The hook may still be called in the frame this episode goes away (the engine walks a copy of its
    // hooks), so it checks the token first.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    engine::Subscription frameHook;  // after the token: released first
    bool releasePending = false;
};
