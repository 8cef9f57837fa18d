/*
 * Runs a routine from the episode's start that lights one group at a time, reading the groups and
 * the period afresh from the environment on each pass.
 */
#include "environments/photo/EnvironmentVetrin.h"

#include <algorithm>

#include "engine/core/common/Log.h"
#include "engine/routine/Routines.h"

using engine::Handle;

void EnvironmentVetrin::OnEnvironmentAction() {
    EnvironmentStreamerPhoto::OnEnvironmentAction();
    if (_lightGroups.empty()) {
        engine::Log::Error("[EnvironmentVetrin] no light groups: the lights stay as they are");
        return;
    }
    engine::StartRoutine(*this, CycleLights(Handle<EnvironmentVetrin>(this)));
}

engine::Routine EnvironmentVetrin::CycleLights(Handle<EnvironmentVetrin> self) {
    // The handle is tested again after each wait, so the loop ends once the environment is gone.
    for (size_t k = 0; self; ++k) {
        const auto& groups = self->_lightGroups;
        // With three groups, k = 4 lights group 1 (4 % 3); an empty list skips the loop and so the
        // division.
        for (size_t i = 0; i < groups.size(); ++i)
            if (auto* group = groups[i].Get()) group->SetActive(i == k % groups.size());
        // A period of zero still waits a frame between two groups.
        co_await engine::WaitForSeconds(std::max(self->_lightChangePeriod, 0.0f));
    }
}

int EnvironmentVetrin::ActiveLightGroup() const {
    for (size_t i = 0; i < _lightGroups.size(); ++i)
        if (_lightGroups[i] && _lightGroups[i]->ActiveSelf()) return static_cast<int>(i);
    return -1;
}
