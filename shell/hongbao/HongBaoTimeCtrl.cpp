/*
 * Counts the online seconds of the day and shows the red-packet window once the current node's
 * time is reached. StarTotalTime starts a routine that calls Tick after each wait of one second.
 * The count and the node index live in HongBaoTimeData, not in this object, so a replacement
 * controller carries on from the same values.
 */
#include "shell/hongbao/HongBaoTimeCtrl.h"

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "shell/hongbao/HongBaoTimeData.h"
#include "shell/hongbaoui/HongbaoUIs.h"
#include "shell/hongbaoui/HongbaoWin.h"

namespace Kesh::HongbaoStarter {

HongBaoTimeCtrl* HongBaoTimeCtrl::inst() {
    // A controller already being destroyed counts as absent, so a caller is not handed one about
    // to vanish.
    if (auto* existing = instance.Get(); existing && !existing->IsDestroying()) return existing;
    engine::Node* node = nullptr;
    if (engine::Templates::Has(TemplateName)) node = engine::Templates::Instantiate(TemplateName);
    HongBaoTimeCtrl* ctrl = node ? node->GetComponent<HongBaoTimeCtrl>() : nullptr;
    if (!ctrl) {
        engine::Log::Warning(std::string("@@@@ template ") + TemplateName + " missing; a bare counter is used");
        // The template existed but lacked the component, so its node is removed before the bare
        // one takes its place.
        if (node) engine::Engine::Destroy(node);
        node = engine::Node::Create(TemplateName);
        ctrl = node->AddComponent<HongBaoTimeCtrl>();
    }
    engine::SceneManager::DontDestroyOnLoad(node->Root());
    instance = ctrl;
    return ctrl;
}

void HongBaoTimeCtrl::Awake() {
    if (!_timeData) _timeData = TimeData::Packaged();
}

void HongBaoTimeCtrl::OnDestroy() {
    // Checked because inst() may have put a new controller in place while this one was being
    // destroyed.
    if (instance.Get() == this) instance.Reset();
}

void HongBaoTimeCtrl::StarTotalTime() {
    // A second loop beside the first would count every second twice.
    if (_totalTime) runner.Stop(_totalTime);
    _totalTime = runner.Start(AddTime(), "HongBaoTimeCtrl.AddTime");
}

int HongBaoTimeCtrl::__TotleSecondTime() const { return HongBaoTimeData::inst().__totleSecondTime; }
// Each set is saved at once, so an ordinary tick saves once here and a tick that changes the day
// saves three times.
void HongBaoTimeCtrl::Set__TotleSecondTime(int value) {
    HongBaoTimeData::inst().__totleSecondTime = value;
    HongBaoTimeData::inst().Save();
}
int HongBaoTimeCtrl::__TimeNodes() const { return HongBaoTimeData::inst()._timeNodes; }
void HongBaoTimeCtrl::Set__TimeNodes(int value) {
    HongBaoTimeData::inst()._timeNodes = value;
    HongBaoTimeData::inst().Save();
}

TaskRoutine HongBaoTimeCtrl::AddTime() {
    for (;;) {
        co_yield Wait::Realtime(1);
        Tick();
    }
}

void HongBaoTimeCtrl::Tick() {
    Set__TotleSecondTime(__TotleSecondTime() + 1);
    if (HongBaoTimeData::inst().IsDataTimeSpine()) {
        Set__TotleSecondTime(0);  // the second that crossed midnight is not counted on the new day
        Set__TimeNodes(0);
    }
    // Read after the day check, so a new day starts again at node 0; past the last node, or
    // without a list, no window is asked for.
    const TimeNodesInfo* node = _timeData ? _timeData->Node(__TimeNodes()) : nullptr;
    // With a node at 600 seconds, the tick from 599 to 600 is the first to ask for the window.
    // Tick does not advance the node index itself, so later ticks ask again until the index moves.
    if (node && __TotleSecondTime() >= node->second_time) {
        if (auto* host = HongbaoUIs::inst()) host->Show<HongbaoWin>({}, 1);
    }
}

}  // namespace Kesh::HongbaoStarter
