#pragma once
// The progress-unlock reveals: Unlock shows a full-screen reveal (a chest that opens on a press and
// shows the makeup page or the piece of clothing just unlocked) with LevelManager::IsInputLocked held
// until it is done; a PromNight unlock shows a second reveal straight after the first. The flag is
// written directly, without the level manager's input event. UnlockReplay shows the replay offer.
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/core/SceneSingleton.h"
#include "levelflow/level/UnlockReveal.h"

class ReplayUnlocked;
class UnlockScreen;

class Unlocker final : public TulvoSDK::SceneSingleton<Unlocker>, public UnlockReveal {
public:
    static inline engine::Event<> OnUnlockscreenDone;  // once per reveal, 2.4 s after its result shows

    // Scene wiring (template names)
    std::string _unlockScreen = "UnlockScreen";
    std::string _replayUnlock = "ReplayUnlocked";

    // Commands
    void Unlock() override;
    void UnlockReplay();

    // Queries
    bool IsSecondSpawned() const { return _isSecondSpawned; }
    int RevealsShown() const { return revealsShown; }  // reveals opened since the game started
    ReplayUnlocked* ShownReplayOffer() const;          // the replay offer while it is on screen, else null

protected:
    void OnAwakeEvent() override;  // registers as the stages' unlock reveal
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnDone();
    void Open(bool isSecond);

    bool _isSecondSpawned = false;
    int revealsShown = 0;
    engine::Handle<ReplayUnlocked> replayOffer;  // the last one made
    engine::Subscription done;
};
