#pragma once
// A one-time device benchmark: over 11 frames it draws a hidden sphere in batches of 100 and times
// them with a millisecond stopwatch; fewer than 120 draws per millisecond marks the device as low
// quality. Both flags are saved ("DevicePerformanceChecker.IsDetected", ".IsLowQuality"), so later
// runs only report. The drawing and the clock sit behind a Probe that tests replace.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "shell/kit/SingletonBehaviour.h"
#include "shell/tasks/RoutineRunner.h"

namespace Kesh {

class DevicePerformanceDetecter final : public SingletonBehaviour<DevicePerformanceDetecter> {
public:
    static constexpr const char* FullTypeName = "Kesh.DevicePerformanceDetecter";
    static constexpr const char* DetectedKey = "DevicePerformanceChecker.IsDetected";
    static constexpr const char* LowQualityKey = "DevicePerformanceChecker.IsLowQuality";
    static constexpr float LowScore = 120;  // draws per millisecond

    // What the benchmark draws with and times by.
    struct Probe {
        virtual ~Probe() = default;
        virtual void CreateSphere() = 0;         // hidden; never shown
        virtual void DrawSphere(int times) = 0;  // at (0, 0, -10000), no rotation
        virtual void DestroySphere() = 0;
        virtual double NowMilliseconds() = 0;  // a monotonic clock
    };
    static void SetProbe(std::unique_ptr<Probe> probe);  // null: the renderer's

    static void StartDetect(std::function<void()> onDetected);
    static bool IsDetected() { return isDetected; }
    static bool IsLowQuality() { return isLowQuality; }

    // Queries
    float TestScore = 0;
    int64_t _TotalDrawTimes = 0;
    int64_t _TotalDrawMilliseconds = 0;
    int _State = 0;  // 0 not started, 1 measuring, 2 done
    int _FrameCount = 0;
    bool IsMeasuring() const { return measuring != 0; }

    static void ResetForTests();

protected:
    void Update() override { runner.RunFramePass(); }
    void LateUpdate() override { runner.RunEndOfFramePass(); }

private:
    void Detect(std::function<void()> onDetected);
    TaskRoutine Measure();
    static Probe& CurrentProbe();

    std::vector<std::function<void()>> waiting;
    RoutineRunner runner;
    RoutineRunner::Id measuring = 0;
    static inline bool isDetected = false;
    static inline bool isLowQuality = false;
};

}  // namespace Kesh
