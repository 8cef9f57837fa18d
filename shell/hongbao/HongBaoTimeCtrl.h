#pragma once
// Counts the player's online seconds of the day, one real-time second a tick (the game's time scale
// does not slow it), saving the record each tick; a new local day starts from 0 at node 0. While a
// reached node is unclaimed, every tick shows the reward window in node mode. Created on first access
// from the template "HongBaoTiemCtrl" and kept across scene loads; creating it does not start the count.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "shell/hongbao/TimeData.h"
#include "shell/tasks/RoutineRunner.h"

namespace Kesh::HongbaoStarter {

class HongBaoTimeCtrl final : public engine::Behaviour {
public:
    static constexpr const char* TemplateName = "HongBaoTiemCtrl";

    // Access
    static HongBaoTimeCtrl* inst();
    static HongBaoTimeCtrl* Existing() { return instance.Get(); }

    // Counting
    void StarTotalTime();  // (re)starts the count; never two at once
    bool IsCounting() const { return _totalTime != 0 && runner.IsRunning(_totalTime); }

    // The saved record (each write saves)
    int __TotleSecondTime() const;
    void Set__TotleSecondTime(int value);
    int __TimeNodes() const;
    void Set__TimeNodes(int value);

    std::shared_ptr<const TimeData> _timeData;  // set by the template; the packaged list otherwise

protected:
    void Awake() override;
    void Update() override { runner.RunFramePass(); }
    void LateUpdate() override { runner.RunEndOfFramePass(); }
    void OnDestroy() override;

private:
    TaskRoutine AddTime();
    void Tick();

    RoutineRunner runner;
    RoutineRunner::Id _totalTime = 0;
    static inline engine::Handle<HongBaoTimeCtrl> instance;
};

}  // namespace Kesh::HongbaoStarter
