#pragma once
// The haunted house's door, armed by its environment: a tap knocks (the knock words pop up) and
// OpenDelay later the door swings open to _doorTargetPos's local rotation, its closed picture fading
// out from 70 % of the turn on. OnDoorOpening tells the house to light up, OnDoorOpened that it is open.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/TapInteraction.h"
#include "framework/motion/DefaultTween.h"

class EnvironmentHalloweenDoor final : public TapInteraction {
public:
    static inline engine::Event<> OnDoorOpening;  // the door starts to turn
    static inline engine::Event<> OnDoorOpened;   // the turn has ended
    static inline engine::Event<> OnDoorReset;    // ResetDoor ran: the lights go out

    static constexpr float OpenDelay = 1.75f;     // seconds from the tap to the opening
    static constexpr float KnockHold = 0.6f;      // seconds each knock word stays at full size
    static constexpr float ImageFadeFrom = 0.7f;  // of the turn's duration
    static constexpr float ImageFadeSeconds = 0.5f;

    // Template data
    engine::Handle<engine::Node> _doorPivot;
    engine::Handle<engine::SpriteRenderer> _doolImage;  // the closed door's picture
    engine::Handle<engine::Node> _doorTargetPos;        // its local rotation is the open door's
    DefaultTween _doorOpenTween{1, engine::Ease::OutQuad};
    std::vector<engine::Handle<engine::Node>> _knockTexts;

    // Commands
    void ResetDoor();  // armed again, closed; no caller in the episode

protected:
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Open();
};
