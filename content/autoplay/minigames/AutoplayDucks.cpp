/*
 * Finds which stage of the park is on show and plays it: taps on the ducks while their game runs,
 * left swipes on the cutout boards. The duck stage is looked for first, and the cutouts are
 * considered only when none is shown. True is returned only on a tick that tapped, swiped or
 * reported the score.
 */
#include "content/autoplay/minigames/AutoplayDucks.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "environments/amusementpark/AmusementParkCutoutStage.h"
#include "environments/amusementpark/AmusementParkDuck.h"
#include "environments/amusementpark/AmusementParkDuckStage.h"
#include "environments/amusementpark/EnvironmentAmusementPark.h"

using engine::Node;

namespace {

// Skips empty and inactive entries and returns the first stage that carries a T, or null if there
// is none.
template <class T>
T* ShownStage(const EnvironmentAmusementPark& park) {
    for (const auto& stage : park._subEnvironments)
        if (Node* node = stage.Get(); node && node->ActiveInHierarchy())
            if (auto* found = node->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace

bool AutoplayDucks::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    auto* park = dynamic_cast<EnvironmentAmusementPark*>(&environment);
    // A busy player gives false here, so waiting for a move to finish is not claimed as progress.
    if (!park || player.IsBusy()) return false;
    if (auto* ducks = ShownStage<AmusementParkDuckStage>(*park)) {
        if (ducks->IsPlaying()) {
            // Takes the first duck that passes all three tests, so there is one shot a tick. A
            // duck whose label is still hidden is passed over.
            for (auto* duck : ducks->GetNode()->GetComponentsInChildren<AmusementParkDuck>(false))
                if (!duck->IsStopped() && duck->IsLabelShown() && !duck->IsBomb()) {
                    player.Tap(duck->GetNode());
                    return true;
                }
            return false;
        }
        // The flag lets the result be logged and counted as progress once; later ticks fall
        // through to false.
        if (ducks->IsTimeOver() && !reported) {
            reported = true;
            engine::Log::Info("autoplay: ducks shot " + std::to_string(ducks->Shots()) + " score " +
                              std::to_string(ducks->Score()));
            return true;
        }
        return false;
    }
    // No swipe is made while a change is running, so each swipe meets boards at rest.
    if (auto* cutouts = ShownStage<AmusementParkCutoutStage>(*park))
        if (!cutouts->IsChanging() && !cutouts->IsCompleteOpened()) {
            player.Swipe(moves::SwipeDirection::Left);
            return true;
        }
    return false;
}
