#pragma once
// Haptic feedback by interaction name: the configuration maps each interaction to a pattern kind,
// at most one pulse passes per cool-down (Haptics.DelayBetweenHaptics seconds of scaled game time,
// which runs whether or not haptics are on), and nothing is felt while the player has switched haptics off.
#include <vector>

#include "engine/platform/Haptics.h"
#include "framework/audio/HapticTypes.h"
#include "framework/core/SceneSingleton.h"

class HapticManager final : public TulvoSDK::SceneSingleton<HapticManager> {
public:
    // Pulses
    void PlayHaptic(eHaptics i_HapticToPlay);  // gated by the cool-down; an unmapped interaction does nothing
    void Haptic(HapticTypes i_Haptic, bool defaultToRegularVibrate,
                bool allowVibrationOnLegacyDevices);  // no cool-down
    void ToggleEnable();

    // Queries
    bool IsHapticReady() const;                                        // false during a cool-down
    const std::vector<HapticTypes>& Played() const { return played; }  // kinds felt, oldest first
    static engine::HapticRequest RequestFor(HapticTypes kind, bool defaultToRegularVibrate);  // how a kind feels

private:
    double readyAt = 0;  // Time::time when the cool-down ends
    std::vector<HapticTypes> played;
};
