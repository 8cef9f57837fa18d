/*
 * Leaves on the one interaction zone that matches the saved dog and shows the next button after a
 * placement.
 */
#include "environments/short/EnvironmentShelter.h"

#include "engine/core/common/Log.h"
#include "environments/InteractionZone.h"
#include "framework/prefs/PlayerPrefManagerBase.h"

int EnvironmentShelter::ChosenZone() const {
    int dog = TulvoSDK::PlayerPrefManagerBase::SelectedDog();
    // With 3 zones, dog 2 is kept while -1 and 3 give 0. An empty list also gives 0, so the result
    // is not proof that a zone exists.
    if (dog < 0 || dog >= static_cast<int>(InteractionZones.size())) return 0;
    return dog;
}

void EnvironmentShelter::OnEnable() {
    EnvironmentBase::OnEnable();
    int dog = TulvoSDK::PlayerPrefManagerBase::SelectedDog();
    int chosen = ChosenZone();
    if (chosen != dog)
        engine::Log::Warning("[EnvironmentShelter] saved dog " + std::to_string(dog) +
                             " has no corner: the first corner is furnished");
    // Writes both states, so a zone left on by an earlier enable goes off when the choice has
    // changed.
    for (size_t i = 0; i < InteractionZones.size(); ++i)
        if (auto* zone = InteractionZones[i].Get()) zone->GetNode()->SetActive(static_cast<int>(i) == chosen);
}

void EnvironmentShelter::OnObjectPlacementCompleted_this() {
    EnvironmentBase::OnObjectPlacementCompleted_this();
    ActivateNextButton();
}
