#pragma once
// The streamer's room: bubbles, then the computer is armed; its tap focuses the camera on the screen,
// 1 s later the runner's view shows and more bubbles play over it, then the runner takes presses. The
// runner's exit (whenever the player likes) releases the focus, and the next button follows
// DelayToCompleteButton later. The score never decides anything here.
#include "engine/core/Handle.h"
#include "environments/streamer/EnvironmentStreamerRoom.h"

class PopupSpawner;
class StreamerDinoGame;

class EnvironmentStreamerHome final : public EnvironmentStreamerRoom {
public:
    // Template data
    engine::Handle<StreamerDinoGame> _streamerDinoGame;
    engine::Handle<PopupSpawner> _beforeStreamPopups;

protected:
    void OnEnvironmentAction() override;
    void ShowGame() override;
    void StartGame() override;
    void OnStreamExited() override;
};
