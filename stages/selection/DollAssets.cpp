/*
 * Turns an index into a picture entry of the config's doll or boy list, with both lists going
 * through one range check. The saved-choice variants read the preference and pass it on; without a
 * config the result is null.
 */
#include "stages/selection/DollAssets.h"

#include <string>

#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"

namespace {

// Returns a pointer into the config's own list, not a copy. With three entries, index 2 gives the
// last one, while -1 and 3 each log a warning and give the first.
const DollData* Pick(const std::vector<DollData>& list, int index, const char* what) {
    if (list.empty()) {
        engine::Log::Error(std::string("[DollAssets] Assets.") + what + " is empty: no pictures");
        return nullptr;
    }
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning(std::string("[DollAssets] ") + what + " index " + std::to_string(index) +
                             " is outside the " + std::to_string(list.size()) + " entries: using the first");
        return &list.front();
    }
    return &list[static_cast<size_t>(index)];
}

}  // namespace

const DollData* DollAssets::Doll(int index) {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? Pick(config->Assets.Dolls, index, "Dolls") : nullptr;
}

const DollData* DollAssets::Boy(int index) {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? Pick(config->Assets.Boys, index, "Boys") : nullptr;
}

const DollData* DollAssets::SelectedDoll() { return Doll(TulvoSDK::PlayerPrefManagerBase::SelectedDoll()); }
const DollData* DollAssets::SelectedBoy() { return Boy(TulvoSDK::PlayerPrefManagerBase::SelectedBoy()); }
