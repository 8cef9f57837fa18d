#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/services/DevicePerformanceDetecter.h"
#include "tests/shell/ShellFixture.h"

using Kesh::DevicePerformanceDetecter;

namespace {
// Each batch of draws takes `msPerBatch` on a clock that only moves when something is drawn.
struct FakeProbe final : DevicePerformanceDetecter::Probe {
    explicit FakeProbe(double ms, int* spheres) : msPerBatch(ms), spheres(spheres) {}
    void CreateSphere() override { ++*spheres; }
    void DrawSphere(int times) override {
        draws += times;
        now += msPerBatch;
    }
    void DestroySphere() override {}
    double NowMilliseconds() override { return now; }
    double msPerBatch, now = 0;
    int* spheres;
    long draws = 0;
};
}  // namespace

using DevicePerformanceTest = ShellTest;

TEST_F(DevicePerformanceTest, ElevenFramesClassifyTheDeviceAndBothFlagsAreSaved) {
    struct Case {
        const char* name;
        double msPerBatch;
        bool lowQuality;
        int64_t draws;
        int64_t milliseconds;
    } cases[] = {
        // 5 ms a batch: running totals 5, 15, 30 pass 16 after three batches; 300 draws in 30 ms a frame.
        {"slow", 5, true, 11 * 300, 11 * 30},
        // no measurable time: 1,000 batches a frame, and 0 ms counts as fast
        {"fast", 0, false, 11 * 100000, 0},
    };
    for (const auto& c : cases) {
        engine::Engine::ResetForTests();
        engine::Prefs::DeleteAll();
        DevicePerformanceDetecter::ResetForTests();
        int spheres = 0;
        DevicePerformanceDetecter::SetProbe(std::make_unique<FakeProbe>(c.msPerBatch, &spheres));
        int first = 0, second = 0;
        DevicePerformanceDetecter::StartDetect([&] { ++first; });
        Frames(3);
        DevicePerformanceDetecter::StartDetect([&] { ++second; });  // during the run: only waits for it
        Frames(20);
        auto* d = DevicePerformanceDetecter::inst();
        EXPECT_EQ(spheres, 1) << c.name;
        EXPECT_EQ(d->_FrameCount, 11) << c.name;
        EXPECT_EQ(d->_TotalDrawTimes, c.draws) << c.name;
        EXPECT_EQ(d->_TotalDrawMilliseconds, c.milliseconds) << c.name;
        EXPECT_EQ(first, 1) << c.name;
        EXPECT_EQ(second, 1) << c.name;
        EXPECT_TRUE(DevicePerformanceDetecter::IsDetected());
        EXPECT_EQ(DevicePerformanceDetecter::IsLowQuality(), c.lowQuality) << c.name;
        EXPECT_EQ(engine::Prefs::GetInt("DevicePerformanceChecker.IsDetected"), 1);
        EXPECT_EQ(engine::Prefs::GetInt("DevicePerformanceChecker.IsLowQuality"), c.lowQuality ? 1 : 0);
        EXPECT_TRUE(engine::Log::Contains("Performance\u00A0SetIsDetected\u00A0True"));

        int later = 0;  // detected: later calls only report
        DevicePerformanceDetecter::StartDetect([&] { ++later; });
        EXPECT_EQ(later, 1);
        EXPECT_EQ(spheres, 1);
    }
}

// The renderer's own probe, on the headless display: the run ends with both flags saved and its sphere gone.
TEST_F(DevicePerformanceTest, TheRenderersProbeMeasuresARealDevice) {
    bool detected = false;
    DevicePerformanceDetecter::StartDetect([&] { detected = true; });
    Frames(14);
    EXPECT_TRUE(detected);
    EXPECT_EQ(engine::Prefs::GetInt("DevicePerformanceChecker.IsDetected"), 1);
    EXPECT_GT(DevicePerformanceDetecter::inst()->_TotalDrawTimes, 0);
    Frames(1);
    EXPECT_EQ(engine::SceneManager::FindIncludingInactive("PerformanceSphere"), nullptr);
}
