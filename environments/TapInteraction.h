#pragma once
// A tappable object of an environment: disarmed when enabled (collider off, tutorial hand hidden), it
// arms itself when the episode starts (EnvironmentBase::OnEnvironmentActions) unless its environment
// arms it (IsConnected). A press plays the tap haptic and, unless it closes manually, disarms it; with
// a second tap it re-arms once after ReOpenDelay seconds.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

class TapInteraction : public engine::Behaviour {
public:
    static constexpr float PulseScale = 1.15f;  // IsPopup: the pulse on arming
    static constexpr float PulseSeconds = 0.3f;

    // Scene wiring
    engine::Handle<engine::Node> TutorialHand;  // optional
    engine::Handle<engine::Collider> SelfCollider;
    bool IsConnected = false;  // armed by its environment, not by OnEnvironmentActions
    bool HasSecondTap = false;
    bool IsPopup = false;  // a scale pulse when armed
    bool IsClosingManual = false;
    float ReOpenDelay = 1;  // seconds

    // Queries
    bool IsArmed() const { return SelfCollider && SelfCollider->Enabled(); }

    // Commands
    virtual void ActivateInteraction();
    void DeactivateInteraction();

protected:
    void OnEnable() override;                                     // subclasses call it first
    void OnDisable() override;                                    // subclasses call it last
    void OnPointerDown(engine::PointerEventData& data) override;  // subclasses call it first

private:
    bool _secondTapUsed = false;
    engine::Tween reopen;
    engine::Subscription actions;
};
