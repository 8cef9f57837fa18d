#pragma once
// The red-packet time nodes of a day, in the order they are paid: a packaged resource
// ("HongBaoTimeData.json": {"_listTimeNodes":[{"_time_node","second_time","mini_amount","max_amount"}]},
// amounts in yuan). Amounts are rounded to fen at load; a node whose second_time is not above 0, or that
// is not a record, is dropped with a log line.
#include <memory>
#include <string>
#include <vector>

#include "shell/hongbao/Fen.h"

namespace Kesh::HongbaoStarter {

struct TimeNodesInfo {
    std::string _time_node;  // the label the widget shows
    int second_time = 0;     // online seconds of the day at which the node is reached
    Fen mini_amount = 0;     // the smaller reward
    Fen max_amount = 0;      // the larger reward
};

struct TimeData {
    static constexpr const char* ResourcePath = "HongBaoTimeData.json";

    std::vector<TimeNodesInfo> _listTimeNodes;

    int Count() const { return static_cast<int>(_listTimeNodes.size()); }
    const TimeNodesInfo* Node(int index) const;  // null outside the list

    static TimeData FromText(const std::string& text, const std::string& from);
    static std::shared_ptr<const TimeData> Packaged();  // loaded once; empty when missing or unreadable
    static void ResetForTests();
};

}  // namespace Kesh::HongbaoStarter
