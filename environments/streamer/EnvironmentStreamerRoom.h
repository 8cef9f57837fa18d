#pragma once
// What both streamer rooms share: the computer's tap focuses the camera on the screen, AssetsDelay later
// the room's game shows and the stream bubbles play over it, then the game takes presses. The first
// exit releases the focus and, DelayToCompleteButton later, hands over to the room (OnStreamExited).
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"

class PopupSpawner;
class TapInteraction;

class EnvironmentStreamerRoom : public EnvironmentBase {
public:
    static constexpr float AssetsDelay = 1;  // seconds from the computer's tap to the game's screen

    // Template data
    engine::Handle<TapInteraction> _computerInteraction;
    engine::Handle<PopupSpawner> _streamPopups;

    // Queries
    bool IsExited() const { return exited; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual void ShowGame() = 0;        // the game's first screen, before the bubbles
    virtual void StartGame() = 0;       // presses count from now on
    virtual void OnStreamExited() = 0;  // DelayToCompleteButton after the first exit

    std::vector<engine::Subscription> listeners;

private:
    void OnComputerTap(engine::Node* target);
    void OnFocusedToComputer();
    void OnExitButton();

    bool exited = false;
    std::vector<engine::Tween> pending;
};
