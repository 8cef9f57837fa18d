#pragma once
// The replay offer, shown by the diary once every memory is unlocked: it fades in holding the
// settings and diary locks, ignores presses for its first second, and on the first press after that
// fades out, releases the locks and raises OnReplay (the diary starts again from the first memory).
// Accepting is the only way out. The offer stays as an inactive child of the Unlocker.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/buttons/ExtendedButton.h"

class ReplayUnlocked final : public engine::Behaviour {
public:
    static inline engine::Event<> OnReplay;  // the player accepted the replay

    static constexpr float ParticleDelay = 0.5f;  // seconds after creation
    static constexpr float UnlockDelay = 1.0f;    // presses count from then on

    // Scene wiring
    engine::Handle<engine::CanvasGroup> _canvasGroup;
    engine::Handle<engine::ParticleSystem> _unlockParticle;
    engine::Handle<TulvoSDK::ExtendedButton> _extendedButton;

    // Queries
    bool IsUnlocked() const { return _isUnlocked; }
    bool IsFadingOut() const { return _isFadeOut; }

protected:
    void OnEnable() override;
    void Update() override;  // a press counts whether the input hub sees it or not (the offer covers the HUD)
    void OnDisable() override;

private:
    void OnPress();
    void OnFadedOut();

    bool _isUnlocked = false;
    bool _isFadeOut = false;
    engine::Subscription press;
};
