#pragma once
// Vibration. Every request is recorded (tests read them back) and then handed to the backend: the
// default backend does nothing (desktop); the Android side installs one that drives the motor.
#include <memory>
#include <vector>

namespace engine {

enum class HapticKind { OneShot, Pattern, Cancel };

struct HapticRequest {
    HapticKind kind = HapticKind::OneShot;
    long durationMs = 0;          // OneShot
    int amplitude = -1;           // OneShot: 1..255, or -1 for the device default
    std::vector<long> patternMs;  // Pattern: off, on, off, on... in milliseconds
    std::vector<int> amplitudes;  // Pattern: one per entry, or empty for the default
    int repeat = -1;              // Pattern: index to repeat from, -1 to play once
};

class HapticsBackend {
public:
    virtual ~HapticsBackend() = default;
    virtual void Play(const HapticRequest& request) = 0;
};

class Haptics final {
public:
    // Requests (bad values are clamped: negative durations to 0, amplitude to 1..255 or -1)
    static void Vibrate(long durationMs, int amplitude = -1);
    static void VibratePattern(std::vector<long> patternMs, int repeat = -1, std::vector<int> amplitudes = {});
    static void Cancel();

    // Recorder
    static const std::vector<HapticRequest>& Requests();
    static void ClearRequests();

    // Backend
    static void SetBackend(std::unique_ptr<HapticsBackend> backend);  // null: the silent one
    static void ResetForTests();  // clears requests, silent backend (Engine::ResetForTests only clears requests)
};

}  // namespace engine
