#pragma once
// The stage-light photo shoot: the streamer photo's episode under coloured light groups that take
// turns, one at a time, every _lightChangePeriod seconds for as long as the environment lives (after
// the photo and under the next button too).
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/routine/Routine.h"
#include "environments/photo/EnvironmentStreamerPhoto.h"

class EnvironmentVetrin final : public EnvironmentStreamerPhoto {
public:
    // Template data
    std::vector<engine::Handle<engine::Node>> _lightGroups;
    float _lightChangePeriod = 1;  // seconds each group stays on

    // Queries
    int ActiveLightGroup() const;  // the group that is on, or -1

protected:
    void OnEnvironmentAction() override;  // the lights start cycling

private:
    static engine::Routine CycleLights(engine::Handle<EnvironmentVetrin> self);
};
