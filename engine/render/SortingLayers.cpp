/*
 * Keeps one process-wide list of layer names and turns a name into its position there. SetOrder
 * and Reset replace the list and forget which unknown names were logged, so these can be reported
 * again.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/common/Log.h"

namespace engine {

namespace {

struct State {
    std::vector<std::string> order{"Default"};
    std::set<std::string, std::less<>> warned;
};

State& S() {
    static State s;
    return s;
}

}  // namespace

void SortingLayers::SetOrder(std::vector<std::string> backToFront) {
    if (std::find(backToFront.begin(), backToFront.end(), "Default") == backToFront.end())
        backToFront.insert(backToFront.begin(), "Default");
    S().order = std::move(backToFront);
    S().warned.clear();
}

const std::vector<std::string>& SortingLayers::Order() { return S().order; }

int SortingLayers::IndexOf(std::string_view layerName) {
    auto& order = S().order;
    for (size_t i = 0; i < order.size(); ++i)
        if (order[i] == layerName) return static_cast<int>(i);
    // insert().second is true just for a name not yet in the set.
    if (S().warned.insert(std::string(layerName)).second)
        Log::Warning("SortingLayers: unknown sorting layer \"" + std::string(layerName) + "\", drawn with Default");
    // This recursion ends at once, because SetOrder and Reset both leave "Default" in the list.
    return IndexOf("Default");
}

void SortingLayers::Reset() {
    S().order = {"Default"};
    S().warned.clear();
}

}  // namespace engine
