#pragma once
// The second streamer's room: the computer is armed as the episode starts; its tap focuses the camera
// on the screen, 1 s later the arrow game shows and bubbles play over it, then the game takes presses.
// The result screen's exit releases the focus, the phone notification pops up DelayToCompleteButton
// later, and once the message is sent the next button follows after the same delay.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/EnvironmentBase.h"

class PopupSpawner;
class PubPhoneNotification;
class StreamerGame2;
class TapInteraction;

class EnvironmentStreamerHome2 final : public EnvironmentBase {
public:
    static constexpr float AssetsDelay = 1;  // seconds from the computer's tap to the game's screen

    // Template data
    engine::Handle<StreamerGame2> _streamerGame2;
    engine::Handle<TapInteraction> _computerInteraction;
    engine::Handle<PopupSpawner> _streamPopups;
    engine::Handle<PubPhoneNotification> _phoneNotification;

    // Queries
    bool IsExited() const { return exited; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnEnvironmentAction() override;

private:
    void OnComputerTap(engine::Node* target);
    void OnFocusedToComputer();
    void OnStreamPopupsClosed();
    void OnExitButton();
    void OnMessageSend();

    bool exited = false;
    bool messageSent = false;
    std::vector<engine::Subscription> listeners;
    std::vector<engine::Tween> pending;
};
