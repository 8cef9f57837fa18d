#pragma once
// The streamer's room: bubbles, then the computer is armed; its tap focuses the camera on the screen,
// 1 s later the runner's view shows and more bubbles play over it, then the runner takes presses. The
// runner's exit (whenever the player likes) releases the focus, and the next button follows
// DelayToCompleteButton later. The score never decides anything here.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"

class PopupSpawner;
class StreamerDinoGame;
class TapInteraction;

class EnvironmentStreamerHome final : public EnvironmentBase {
public:
    static constexpr float AssetsDelay = 1;  // seconds from the computer's tap to the runner's view

    // Template data
    engine::Handle<StreamerDinoGame> _streamerDinoGame;
    engine::Handle<PopupSpawner> _beforeStreamPopups;
    engine::Handle<TapInteraction> _computerInteraction;
    engine::Handle<PopupSpawner> _streamPopups;

    // Queries
    bool IsExited() const { return exited; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnComputerTap(engine::Node* target);
    void OnExitButton();

    bool exited = false;
    std::vector<engine::Subscription> listeners;
    std::vector<engine::Tween> pending;
};
