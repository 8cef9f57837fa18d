#pragma once
// The phone of the message episode: on the notification's tap it slides up into view (0.5 s later, to
// local y 0 in 1 s) and arms itself; its tap shows the sent message and, 2 s later, slides it away (to
// local y -25 in 0.5 s), then raises OnMessageSend. The environment that listens shows its next button.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "environments/TapInteraction.h"

class PubPhone final : public TapInteraction {
public:
    static inline engine::Event<> OnMessageSend;

    static constexpr float RiseDelay = 0.5f;  // seconds after the notification's tap
    static constexpr float RiseSeconds = 1;
    static constexpr float ShownY = 0;     // the phone body's local y in view
    static constexpr float SendDelay = 2;  // seconds after the phone's tap
    static constexpr float LowerSeconds = 0.5f;
    static constexpr float HiddenY = -25;

    // Template data
    engine::Handle<engine::Node> _phone;          // the body that slides
    engine::Handle<engine::Node> _sendMessage;    // shown by the tap
    engine::Handle<engine::Node> _sendedMessage;  // hidden by the tap

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Rise();

    engine::Tween step;
    engine::Subscription notificationTap;
};
