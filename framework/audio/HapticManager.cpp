/*
 * Turns an interaction into a vibration in three stages. PlayHaptic applies the cool-down and
 * looks up the kind, Haptic applies the player's switch and records the kind, and RequestFor
 * builds the one-shot or pattern for the engine. A caller that already has a kind enters at
 * Haptic.
 */
#include "framework/audio/HapticManager.h"

#include "engine/core/runtime/Time.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManagerBase.h"

namespace {
constexpr float DefaultDelayBetweenHaptics = 0.1f;
}

bool HapticManager::IsHapticReady() const { return engine::Time::time >= readyAt; }

void HapticManager::PlayHaptic(eHaptics i_HapticToPlay) {
    if (!IsHapticReady()) return;  // dropped, not queued
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return;
    auto it = config->Haptics.HapticsData.find(i_HapticToPlay);
    if (it == config->Haptics.HapticsData.end()) return;
    float delay = config->Haptics.DelayBetweenHaptics;
    // Set only once a mapping is found, so an unmapped interaction does not hold back the next
    // one. At time 12 with a delay of 0.5, pulses pass again from 12.5. A delay of 0 is kept as no
    // wait, while a negative one takes the default.
    readyAt = engine::Time::time + (delay >= 0 ? delay : DefaultDelayBetweenHaptics);
    Haptic(it->second, false, true);
}

void HapticManager::Haptic(HapticTypes i_Haptic, bool defaultToRegularVibrate, bool allowVibrationOnLegacyDevices) {
    (void)allowVibrationOnLegacyDevices;  // every device the engine drives takes a plain vibration
    // Returning before the record keeps Played to the kinds that were sent to the engine.
    if (!TulvoSDK::PlayerPrefManagerBase::IsHapticEnabled() || i_Haptic == HapticTypes::None) return;
    played.push_back(i_Haptic);
    auto request = RequestFor(i_Haptic, defaultToRegularVibrate);
    if (request.kind == engine::HapticKind::OneShot)
        engine::Haptics::Vibrate(request.durationMs, request.amplitude);
    else
        engine::Haptics::VibratePattern(request.patternMs, request.repeat, request.amplitudes);
}

void HapticManager::ToggleEnable() {
    TulvoSDK::PlayerPrefManagerBase::SetIsHapticEnabled(!TulvoSDK::PlayerPrefManagerBase::IsHapticEnabled());
}

// Depends on its arguments alone, so a kind's feel can be checked without a manager or a device.
engine::HapticRequest HapticManager::RequestFor(HapticTypes kind, bool defaultToRegularVibrate) {
    engine::HapticRequest r;
    auto oneShot = [&](long ms, int amplitude) {
        r.kind = engine::HapticKind::OneShot;
        r.durationMs = ms;
        r.amplitude = amplitude;
    };
    auto pattern = [&](std::vector<long> ms, std::vector<int> amplitudes, long fallbackMs) {
        // Failure, for example, becomes a single 120 ms buzz instead of its six-part pattern.
        if (defaultToRegularVibrate) return oneShot(fallbackMs, -1);  // a plain buzz instead of the pattern
        r.kind = engine::HapticKind::Pattern;
        r.patternMs = std::move(ms);
        r.amplitudes = std::move(amplitudes);
    };
    switch (kind) {
        case HapticTypes::Selection:
            oneShot(10, 60);
            break;
        case HapticTypes::Success:
            // Times and amplitudes pair up by index, so both lists need the same length, and
            // amplitude 0 is a rest: no wait, 20 ms at 120, 60 ms of rest, then 30 ms at 220.
            pattern({0, 20, 60, 30}, {0, 120, 0, 220}, 60);
            break;
        case HapticTypes::Warning:
            pattern({0, 30, 80, 30}, {0, 180, 0, 180}, 80);
            break;
        case HapticTypes::Failure:
            pattern({0, 40, 60, 40, 60, 60}, {0, 200, 0, 200, 0, 255}, 120);
            break;
        case HapticTypes::LightImpact:
            oneShot(15, 80);
            break;
        case HapticTypes::MediumImpact:
            oneShot(25, 150);
            break;
        case HapticTypes::HeavyImpact:
            oneShot(35, 255);
            break;
        case HapticTypes::RigidImpact:
            oneShot(12, 220);
            break;
        case HapticTypes::SoftImpact:
            oneShot(30, 60);
            break;
        // Haptic returns earlier for None; a direct caller gets a request of zero length.
        case HapticTypes::None:
            oneShot(0, -1);
            break;
    }
    return r;
}
