/*
 * Builds the list of time nodes from JSON text and keeps the packaged list in one shared,
 * read-only copy. Bad input never stops the load: an unreadable text gives an empty list, and a
 * bad entry is left out while the others stay.
 */
#include "shell/hongbao/TimeData.h"

#include <climits>

#include "engine/core/common/Log.h"
#include "engine/platform/storage/Json.h"
#include "engine/platform/storage/Resources.h"

namespace Kesh::HongbaoStarter {

namespace {
std::shared_ptr<const TimeData>& Cache() {
    static std::shared_ptr<const TimeData> cache;
    return cache;
}
}  // namespace

const TimeNodesInfo* TimeData::Node(int index) const {
    // With three nodes, index 3 gives null, so a caller that has gone past the last node must
    // check the result.
    if (index < 0 || index >= Count()) return nullptr;
    return &_listTimeNodes[static_cast<size_t>(index)];
}

TimeData TimeData::FromText(const std::string& text, const std::string& from) {
    TimeData data;
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed->is_object() || !parsed->contains("_listTimeNodes") ||
        !(*parsed)["_listTimeNodes"].is_array()) {
        engine::Log::Error("@@@@ red-packet time nodes unreadable in " + from + "; no node will be paid");
        return data;
    }
    int index = 0;
    for (const auto& entry : (*parsed)["_listTimeNodes"]) {
        TimeNodesInfo node;
        bool ok = entry.is_object();
        if (ok) {
            // A missing key gives a JSON null, which fails the type checks below without a
            // separate test.
            auto field = [&entry](const char* key) {
                auto it = entry.find(key);
                return it == entry.end() ? nlohmann::json() : *it;
            };
            // An amount that is missing or not a number becomes 0 and the node is kept; only
            // second_time can get a record dropped.
            auto yuan = [&field](const char* key) {
                auto v = field(key);
                return v.is_number() ? Money::FromYuan(v.get<double>()) : Fen{0};
            };
            if (auto label = field("_time_node"); label.is_string()) node._time_node = label.get<std::string>();
            const auto seconds = field("second_time");
            // The value must be an integer in the JSON, so 60.0 is refused. The upper bound keeps
            // the conversion to int exact.
            ok = seconds.is_number_integer() && seconds.get<long long>() > 0 && seconds.get<long long>() <= INT32_MAX;
            if (ok) node.second_time = seconds.get<int>();
            node.mini_amount = yuan("mini_amount");
            node.max_amount = yuan("max_amount");
        }
        if (ok)
            data._listTimeNodes.push_back(std::move(node));
        else
            engine::Log::Error("@@@@ red-packet time node " + std::to_string(index) + " in " + from +
                               " has no second_time above 0; dropped");
        // Counts dropped entries as well, so the log names the position in the file. If entry 1 is
        // dropped, entry 2 becomes Node(1).
        ++index;
    }
    return data;
}

std::shared_ptr<const TimeData> TimeData::Packaged() {
    auto& cache = Cache();
    if (!cache) {
        auto text = engine::Resources::TryLoadText(ResourcePath);
        if (!text) engine::Log::Error(std::string("@@@@ red-packet time nodes missing: ") + ResourcePath);
        // An empty list is cached too, so a missing resource is looked up and logged once, not on
        // every call.
        cache = std::make_shared<const TimeData>(text ? FromText(*text, ResourcePath) : TimeData{});
    }
    return cache;
}

void TimeData::ResetForTests() { Cache().reset(); }

}  // namespace Kesh::HongbaoStarter
