/*
 * Scores the device by timed drawing and remembers the verdict. StartDetect loads the two saved
 * flags and passes the callback to Detect, which calls it at once if a verdict exists, or else
 * queues it and starts the Measure routine. Measure runs across frames on the instance's runner
 * and draws and reads time only through the current Probe. At the end it sets and saves both
 * flags, then calls the queued callbacks. The flags are static, while the totals and the queue
 * belong to the singleton instance.
 */
#include "shell/services/DevicePerformanceDetecter.h"

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/render/frame/Renderer.h"
#include "shell/game/GameData.h"

namespace Kesh {

namespace {

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

// The benchmark's log lines separate their words with no-break spaces.
void Say(std::string line) {
    std::string out;
    for (char c : line) {
        if (c == ' ')
            out += "\u00A0";
        else
            out.push_back(c);
    }
    engine::Log::Info(out);
}

// A stopwatch with whole milliseconds, like the platform's: it runs while started, and keeps its sum.
class Stopwatch {
public:
    explicit Stopwatch(DevicePerformanceDetecter::Probe& p) : probe(p) {}
    void Start() {
        if (!running) startedAt = probe.NowMilliseconds();
        running = true;
    }
    void Stop() {
        if (running) sum += probe.NowMilliseconds() - startedAt;
        running = false;
    }
    // Rounds the whole sum down, not each run: two runs of 0.6 ms give 1, not 0. Works while
    // running or stopped.
    int64_t ElapsedMilliseconds() const {
        double total = sum + (running ? probe.NowMilliseconds() - startedAt : 0);
        return static_cast<int64_t>(std::floor(total));
    }

private:
    DevicePerformanceDetecter::Probe& probe;
    double startedAt = 0, sum = 0;
    bool running = false;
};

// The renderer's probe: a sphere of quads, drawn off the screen in a frame of its own for each batch.
class RendererProbe final : public DevicePerformanceDetecter::Probe {
public:
    void CreateSphere() override {
        sphere = engine::Node::Create("PerformanceSphere");
        sphere->SetActive(false);
        sphere->SetPosition({0, 0, -10000});
        quads.clear();
        // 8 rings by 12 segments give 96 quads, so a batch of 100 spheres draws 9600.
        constexpr int rings = 8, segments = 12;
        const float pi = 3.14159265f;
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                // Flattens a sphere of radius 50 around (-20000, -20000) by dropping its depth.
                // Corner (0, 0) has theta 0 and lands at (-20000, -19950); row 8 is the opposite
                // pole and column 12 meets column 0 again, so the surface closes.
                auto at = [&](int rr, int ss) {
                    const float theta = pi * rr / rings, phi = 2 * pi * ss / segments;
                    return glm::vec2(-20000 + 50 * std::sin(theta) * std::cos(phi), -20000 + 50 * std::cos(theta));
                };
                quads.push_back({at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s)});
            }
    }
    void DrawSphere(int times) override {
        // Held in a local so that it outlives the RenderFrame call below; the callback reads the
        // quads, which must stay unchanged until the frame is drawn.
        const engine::Subscription overlay =
            engine::Renderer::AddOverlay(std::numeric_limits<int>::min(), [this, times](engine::RenderContext& ctx) {
                for (int i = 0; i < times; ++i)
                    for (const auto& q : quads) ctx.DrawQuad(nullptr, q, {1, 1, 1, 1});
                ctx.Flush();
            });
        engine::Renderer::RenderFrame();
        engine::Renderer::Finish();
    }
    void DestroySphere() override {
        if (sphere) engine::Engine::Destroy(sphere.Get());
        quads.clear();
    }
    double NowMilliseconds() override {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }

private:
    engine::Handle<engine::Node> sphere;
    std::vector<std::array<glm::vec2, 4>> quads;
};

std::unique_ptr<DevicePerformanceDetecter::Probe>& ProbeSlot() {
    static std::unique_ptr<DevicePerformanceDetecter::Probe> probe;
    return probe;
}

}  // namespace

// Destroys the previous probe. Measure holds a reference to it for its whole run, so replace it
// only while no measurement is under way.
void DevicePerformanceDetecter::SetProbe(std::unique_ptr<Probe> probe) { ProbeSlot() = std::move(probe); }

DevicePerformanceDetecter::Probe& DevicePerformanceDetecter::CurrentProbe() {
    auto& slot = ProbeSlot();
    if (!slot) slot = std::make_unique<RendererProbe>();
    return *slot;
}

void DevicePerformanceDetecter::StartDetect(std::function<void()> onDetected) {
    isDetected = GameData::GetBool(DetectedKey, false);
    Say(std::string("Performance IsDetected = ") + TrueFalse(isDetected));
    isLowQuality = GameData::GetBool(LowQualityKey, false);
    Say(std::string("Performance IsLowQuality = ") + TrueFalse(isLowQuality));
    inst()->Detect(std::move(onDetected));
}

void DevicePerformanceDetecter::Detect(std::function<void()> onDetected) {
    if (isDetected) {
        if (onDetected) onDetected();
        return;
    }
    if (onDetected) waiting.push_back(std::move(onDetected));
    if (!measuring) measuring = runner.Start(Measure(), "DevicePerformanceDetecter");  // one measurement at a time
}

TaskRoutine DevicePerformanceDetecter::Measure() {
    Probe& probe = CurrentProbe();
    co_yield Wait::EndOfFrame();
    Say("Performance test begin----------------");
    _State = 1;
    probe.CreateSphere();
    while (_State == 1) {
        // Waits for a new frame first, so each pass of the loop measures in a different frame.
        co_yield Wait::NextFrame();
        co_yield Wait::EndOfFrame();
        Stopwatch watch(probe);
        int64_t frameSum = 0;
        int batches = 0;
        // The watch keeps its sum over the frame's batches, so each pass adds a running total:
        // batches of 5 ms add 5, 10 and 15, and the loop ends at 30 after three of them. The cap
        // of 1000 ends it when the clock shows no progress.
        do {
            watch.Start();
            probe.DrawSphere(100);
            watch.Stop();
            frameSum += watch.ElapsedMilliseconds();  // the frame's running total, as the publisher measures it
            ++batches;
        } while (frameSum <= 16 && batches < 1000);
        _TotalDrawTimes += 100LL * batches;
        _TotalDrawMilliseconds += frameSum;
        // No measurable time at all is as fast as a device gets.
        TestScore = _TotalDrawMilliseconds > 0
                        ? static_cast<float>(_TotalDrawTimes) / static_cast<float>(_TotalDrawMilliseconds)
                        : std::numeric_limits<float>::max();
        ++_FrameCount;
        // First true at count 11. The score covers all those frames together: 3300 draws in 330 ms
        // would give 10.
        if (_FrameCount > 10) {
            char score[64];
            std::snprintf(score, sizeof score, "%g", TestScore);
            Say("Performance test draw mesh time(MS): " + std::to_string(_TotalDrawMilliseconds / 10) +
                ", draw times: " + std::to_string(_TotalDrawTimes / 10) + ", score: " + score);
            _State = 2;
            isDetected = true;
            GameData::SetBool(DetectedKey, true);
            Say("Performance SetIsDetected True");
            // Strictly below: a score of exactly 120 is not low quality.
            isLowQuality = TestScore < LowScore;
            GameData::SetBool(LowQualityKey, isLowQuality);
            Say(std::string("Performance SetIsLowQuality ") + TrueFalse(isLowQuality));
            probe.DestroySphere();
        }
    }
    measuring = 0;
    // Moved out before the calls, so a callback that queues another cannot change the list being
    // walked.
    auto callbacks = std::move(waiting);
    waiting.clear();
    for (auto& cb : callbacks)
        if (cb) cb();
}

void DevicePerformanceDetecter::ResetForTests() {
    // The saved flags stay in GameData, and the next StartDetect reads them back.
    isDetected = false;
    isLowQuality = false;
    ProbeSlot().reset();
}

}  // namespace Kesh
