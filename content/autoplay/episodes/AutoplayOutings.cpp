/*
 * Decides only whether to hold the turn or give it up: it makes no move of its own and keeps no
 * state, which lets one class serve several environments. Tick yields to an open next button, then
 * to an armed prop, and asks IsBusy last.
 */
#include "content/autoplay/episodes/AutoplayOutings.h"

#include <memory>

#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"
#include "environments/TapInteraction.h"
#include "environments/park/EnvironmentParkDogWalk.h"
#include "environments/photo/PhotoInteraction.h"
#include "environments/skiing/EnvironmentSkiingCablecar.h"
#include "environments/summer/Lemonade.h"
#include "environments/summer/RingController.h"
#include "levelflow/buttons/NextStageButton.h"

void AutoplayOutings::Register(eEnvironments environment) {
    AutoplayEnvironment::Register(environment, [] { return std::make_unique<AutoplayOutings>(); });
}

// A component type the environment lacks gives an empty list, so the same checks run unchanged in
// each registered environment. The first busy component found settles the answer.
bool AutoplayOutings::IsBusy(EnvironmentBase& environment) {
    engine::Node* root = environment.GetNode();
    for (auto* car : root->GetComponentsInChildren<EnvironmentSkiingCablecar>(false))
        if (car->IsRunning()) return true;
    for (auto* walk : root->GetComponentsInChildren<EnvironmentParkDogWalk>(false))
        if (walk->IsWalking()) return true;
    for (auto* photo : root->GetComponentsInChildren<PhotoInteraction>(false))
        if (photo->IsCounting()) return true;
    for (auto* glass : root->GetComponentsInChildren<Lemonade>(false))
        if (glass->IsBusy()) return true;
    for (auto* ring : root->GetComponentsInChildren<RingController>(false))
        if (ring->IsBusy()) return true;
    return false;
}

bool AutoplayOutings::Tick(AutoplayEnvironment&, EnvironmentBase& environment, double) {
    if (engine::Node* next = environment.NextButton.Get(); next && next->ActiveInHierarchy()) {
        auto* button = next->GetComponent<NextStageButton>();
        if (button && button->IsOpen()) return false;  // the generic moves tap it
    }
    // Armed props come before the busy check: if one is armed while a photo still counts, the tap
    // goes ahead instead of waiting.
    for (auto* prop : environment.GetNode()->GetComponentsInChildren<TapInteraction>(false))
        if (prop->IsArmed()) return false;  // its turn has come: the generic moves tap it
    // With nothing armed and nothing busy this is false, so an idle episode is not counted as
    // progress.
    return IsBusy(environment);
}
