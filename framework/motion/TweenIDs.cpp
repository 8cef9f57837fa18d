/*
 * Joins the base and game tween ids into one list and answers lookups about them.
 */
#include "framework/motion/TweenIDs.h"

#include <algorithm>

const std::vector<int>& TweenIDsBase::IdsToExcludeFromGameReset() {
    static std::vector<int> cache;
    if (cache.empty()) {
        cache = IdsBase;
        cache.insert(cache.end(), TweenIDs::Ids.begin(), TweenIDs::Ids.end());
    }
    return cache;
}

std::vector<std::pair<std::string, int>> TweenIDsBase::ValuesDropdownData() {
    return {{"Example", TweenIDs::Example},
            {"RateUsRays", RateUsRays},
            {"NoKillOnReset", NoKillOnReset},
            {"Default", Default}};
}

// Searches IdsBase alone: -90 gives true, while 1, found only in the joined list, gives false.
bool TweenIDsBase::IsExcludedFromGameReset(int id) { return std::ranges::find(IdsBase, id) != IdsBase.end(); }
