/*
 * Reads the saved dog number and replaces one out of range with 0: for a count of 3, 2 passes,
 * while 3 or -1 gives 0. A count of 0 also gives 0, so callers must check for an empty list
 * themselves.
 */
#include "stages/selection/DogChoice.h"

#include <string>

#include "engine/core/common/Log.h"
#include "framework/prefs/PlayerPrefManagerBase.h"

int DogChoice::Read(int count, std::string_view reader) {
    int saved = TulvoSDK::PlayerPrefManagerBase::SelectedDog();
    if (saved >= 0 && saved < count) return saved;
    engine::Log::Warning("[" + std::string(reader) + "] saved SelectedDog " + std::to_string(saved) +
                         " is outside 0.." + std::to_string(count > 0 ? count - 1 : 0) + ": showing the first dog");
    return 0;
}
