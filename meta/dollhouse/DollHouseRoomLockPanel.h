#pragma once
// The lock overlay of a dollhouse room: the locked display with its lock icon and pulsing scaler while
// the room waits to open, and the unlock effect (particles, the open-lock icon, then every picture of
// the panel fades out).
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "framework/motion/Scaler.h"

class DollHouseRoomLockPanel final : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::Node> _lockedHud;
    engine::Handle<engine::SpriteRenderer> _lockIcon;
    engine::Handle<engine::ParticleSystem> _unlockParticles;
    engine::Handle<TulvoSDK::Scaler> _lockScaler;
    std::vector<engine::Handle<engine::SpriteRenderer>> _spriteRenderers;  // every picture, inactive ones too
    engine::Handle<engine::Node> _unlockedText;

    // Commands
    void HideLockedHud();
    void ShowReady();  // the unlocked text hides and the lock pulses
    void UnlockEffect();

protected:
    void OnDisable() override;

private:
    engine::Tween fadeLater;
};
