#pragma once
// Shelter: only the chosen dog's corner can be furnished. When enabled, interaction zone i stays on only
// for i == SelectedDog (zone 0 when no dog is saved or the saved one has no zone); the next button shows
// 1.5 s after every placement.
#include "environments/EnvironmentBase.h"

class EnvironmentShelter final : public EnvironmentBase {
public:
    int ChosenZone() const;  // the zone left on

protected:
    void OnEnable() override;
    void OnObjectPlacementCompleted_this() override;
};
