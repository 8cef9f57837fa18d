#pragma once
// The diary, as far as the level flow needs it: closed while a level is built; at the level's end it
// takes the finished picture into its memory slot, which resets the game, and then unlocks the next
// memory. Touches stay out (LevelManager.IsDiaryLock) from the hand-over until the unlock is done.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "framework/GameEnums.h"
#include "levelflow/DiaryEvents.h"

class EnvironmentSaver;

// OnEventsSet (from DiaryEvents): raised each time the diary is shown and listening.
class DiaryController : public engine::Behaviour, public DiaryEvents {
public:
    static constexpr float CarrySeconds = 1.0f;  // unscaled: the hand carrying the picture to its slot

    bool IsOpen() const { return open; }
    eEnvironments ActiveEnvironment() const { return _activeEnvironment; }

    void OnEnvironmentPlaced();  // the picture is in its slot: camera target released, game reset

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelInit();
    void OnScreenShotCaptureCompleted(engine::Handle<EnvironmentSaver> saver, eEnvironments environment);
    void OnMemoryUnlocked();
    void OnEnvironmentSkip(int environment);  // the debug picker's choice: that memory starts its level

    bool open = true;
    eEnvironments _activeEnvironment = eEnvironments::College;
    engine::Subscription levelInit, captureCompleted, environmentSkip;
};
