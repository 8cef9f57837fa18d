#pragma once
// The second streamer's room: the computer is armed as the episode starts; its tap focuses the camera
// on the screen, 1 s later the arrow game shows and bubbles play over it, then the game takes presses.
// The result screen's exit releases the focus, the phone notification pops up DelayToCompleteButton
// later, and once the message is sent the next button follows after the same delay.
#include "engine/core/Handle.h"
#include "environments/streamer/EnvironmentStreamerRoom.h"

class PubPhoneNotification;
class StreamerGame2;

class EnvironmentStreamerHome2 final : public EnvironmentStreamerRoom {
public:
    // Template data
    engine::Handle<StreamerGame2> _streamerGame2;
    engine::Handle<PubPhoneNotification> _phoneNotification;

protected:
    void OnEnable() override;
    void OnEnvironmentAction() override;
    void ShowGame() override;
    void StartGame() override;
    void OnStreamExited() override;

private:
    void OnMessageSend();

    bool messageSent = false;
};
