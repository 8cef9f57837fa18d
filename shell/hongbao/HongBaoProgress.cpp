/*
 * Polls the time controller about once a second, copies its counted seconds and node index, and
 * redraws the labels and the bar from the matching entry of the time list. It only reads the
 * controller's values; paying a node or changing the count happens elsewhere.
 */
#include "shell/hongbao/HongBaoProgress.h"

#include "engine/core/runtime/Time.h"
#include "shell/hongbao/HongBaoTimeCtrl.h"

namespace Kesh::HongbaoStarter {

std::string HongBaoProgress::transferTime(int seconds) {
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds.
    const int hours = seconds / 3600, minutes = seconds % 3600 / 60, secs = seconds % 60;
    std::string text = std::to_string(minutes) + "分" + std::to_string(secs) + "秒";
    if (hours != 0) text = std::to_string(hours) + "时" + text;
    return text;
}

void HongBaoProgress::Start() {
    if (!_instans) _instans = HongBaoTimeCtrl::inst();
    if (!_timeData) _timeData = TimeData::Packaged();
}

void HongBaoProgress::Update() {
    __time += engine::Time::deltaTime;
    if (__time < 1) return;
    // The remainder above one second is dropped, so refreshes are never less than a second of game
    // time apart.
    __time = 0;
    auto* ctrl = _instans.Get();
    // The handle may have gone empty since Start; inst() then finds or creates a controller.
    if (!ctrl) ctrl = HongBaoTimeCtrl::inst();
    _instans = ctrl;
    __TotleSecondTime = static_cast<float>(ctrl->__TotleSecondTime());
    nodelength = ctrl->__TimeNodes();
    totleTime = transferTime(ctrl->__TotleSecondTime());
    // nodelength is an index into the list, so a value equal to Count means no node is left.
    if (_timeData && nodelength < _timeData->Count()) {
        SetProgress();
        setNodeProgress();
    }
}

void HongBaoProgress::SetProgress() {
    const TimeNodesInfo* info = _timeData->Node(nodelength);
    if (!info) return;
    if (auto* label = time_text.Get()) label->SetText(totleTime);
    // The share is counted from zero, not from the previous node: 300 seconds toward a node at 600
    // fill half the bar.
    progress_now = __TotleSecondTime / static_cast<float>(info->second_time);
    if (auto* label = time_text1.Get()) label->SetText(info->_time_node);
    if (auto* img = progress_img.Get()) img->SetFillAmount(progress_now);
}

void HongBaoProgress::setNodeProgress() {
    const TimeNodesInfo* info = _timeData->Node(nodelength);
    if (info)
        if (auto* label = node_text.Get()) label->SetText(info->_time_node);
    if (auto* marker = node.Get()) marker->SetActive(info != nullptr);
}

}  // namespace Kesh::HongbaoStarter
