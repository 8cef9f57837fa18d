#include "engine/platform/Haptics.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {

class SilentBackend final : public HapticsBackend {
public:
    void Play(const HapticRequest&) override {}
};

struct State {
    std::vector<HapticRequest> requests;
    std::unique_ptr<HapticsBackend> backend = std::make_unique<SilentBackend>();
};

State& S() {
    static State s;
    return s;
}

// Registered before main, so a first use from inside another reset hook cannot add one mid-reset.
[[maybe_unused]] const bool resetHookAdded = [] {
    Engine::AddResetHook([] { Haptics::ClearRequests(); });  // the installed backend stays
    return true;
}();

int ClampAmplitude(int a) { return a < 0 ? -1 : std::clamp(a, 1, 255); }

void Submit(HapticRequest r) {
    auto& s = S();
    s.requests.push_back(r);
    if (s.requests.size() > 10000) s.requests.erase(s.requests.begin(), s.requests.begin() + 5000);  // long runs
    s.backend->Play(r);
}

}  // namespace

void Haptics::Vibrate(long durationMs, int amplitude) {
    HapticRequest r;
    r.kind = HapticKind::OneShot;
    r.durationMs = std::max(0L, durationMs);
    r.amplitude = ClampAmplitude(amplitude);
    Submit(std::move(r));
}

void Haptics::VibratePattern(std::vector<long> patternMs, int repeat, std::vector<int> amplitudes) {
    HapticRequest r;
    r.kind = HapticKind::Pattern;
    for (auto& ms : patternMs) ms = std::max(0L, ms);
    for (auto& a : amplitudes) a = std::clamp(a, 0, 255);  // 0 is an off entry in a pattern
    if (!amplitudes.empty() && amplitudes.size() != patternMs.size()) amplitudes.clear();
    // A repeat index outside the pattern would make the device loop on nothing or fail.
    if (repeat < -1 || repeat >= static_cast<int>(patternMs.size())) repeat = -1;
    r.patternMs = std::move(patternMs);
    r.amplitudes = std::move(amplitudes);
    r.repeat = repeat;
    Submit(std::move(r));
}

void Haptics::Cancel() {
    HapticRequest r;
    r.kind = HapticKind::Cancel;
    Submit(std::move(r));
}

const std::vector<HapticRequest>& Haptics::Requests() { return S().requests; }

void Haptics::ClearRequests() { S().requests.clear(); }

void Haptics::SetBackend(std::unique_ptr<HapticsBackend> backend) {
    S().backend = backend ? std::move(backend) : std::make_unique<SilentBackend>();
}

void Haptics::ResetForTests() {
    auto& s = S();
    s.requests.clear();
    s.backend = std::make_unique<SilentBackend>();
}

}  // namespace engine
