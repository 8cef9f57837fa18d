/*
 * Plays two environments with one class: Tick tries the rental moves, then the surfing moves, and
 * each helper returns false when its cast shows the other environment. In the rental it taps a
 * single board, and while surfing it leans the joystick until the ride is done. While the player
 * is busy the turn is held before either helper runs.
 */
#include "content/autoplay/episodes/AutoplaySurf.h"

#include <memory>

#include "content/moves/EnvironmentMoves.h"
#include "engine/core/Node.h"
#include "engine/ui/controls/Joystick.h"
#include "environments/surf/EnvironmentRentSurfboard.h"
#include "environments/surf/EnvironmentSurfing.h"
#include "environments/surf/SurfboardSelectable.h"
#include "environments/surf/SurfboardZone.h"
#include "framework/managers/HUDManager.h"
#include "levelflow/buttons/NextStageButton.h"

namespace {

constexpr int LeanFrames = 4;
constexpr int HoldFrames = 110;  // more than a ride at full deflection takes

// A missing node or a node without the button component counts as not open.
bool NextButtonOpen(const EnvironmentBase& environment) {
    engine::Node* node = environment.NextButton.Get();
    auto* button = node ? node->GetComponent<NextStageButton>() : nullptr;
    return button && node->ActiveInHierarchy() && button->IsOpen();
}

}  // namespace

void AutoplaySurf::Register() {
    auto make = [] { return std::make_unique<AutoplaySurf>(); };
    AutoplayEnvironment::Register(eEnvironments::RentSurfboard, make);
    AutoplayEnvironment::Register(eEnvironments::Surfing, make);
}

bool AutoplaySurf::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double) {
    if (player.IsBusy()) return true;
    return TickRental(player, environment) || TickSurfing(player, environment);
}

bool AutoplaySurf::TickRental(AutoplayEnvironment& player, EnvironmentBase& environment) {
    auto* rental = dynamic_cast<EnvironmentRentSurfboard*>(&environment);
    SurfboardZone* rack = rental ? rental->_MysurfboardZone.Get() : nullptr;
    if (!rack || rack->IsClosed()) return false;
    SurfboardSelectable* pick = nullptr;
    bool anyArmed = false;
    // The loop does not stop at the first match, so with boards 0, 1 and 2 armed the pick is board
    // 2. Whenever anyArmed is true, pick is set, which the dereferences below rely on.
    for (auto& board : rack->_surfboardSelectables) {
        if (!board || !board->IsArmed()) continue;
        anyArmed = true;
        pick = board.Get();  // the last armed board
    }
    if (!anyArmed) return false;
    // After the choice the turn is held only while some board is still armed and the next button
    // is not open. When either changes, the generic moves get the turn.
    if (chosen) return !NextButtonOpen(environment);  // the next button comes; no second choice meanwhile
    chosen = true;
    AutoplayEnvironment::Say("board " + std::to_string(pick->Index()) + " chosen");
    player.Tap(pick->GetNode());
    return true;
}

bool AutoplaySurf::TickSurfing(AutoplayEnvironment& player, EnvironmentBase& environment) {
    auto* surfing = dynamic_cast<EnvironmentSurfing*>(&environment);
    if (!surfing) return false;
    if (surfing->IsRideDone()) {
        if (!rideReported) {
            rideReported = true;
            AutoplayEnvironment::Say("ride done");
        }
        // The ride's end is said once, but the turn is given up on each later tick too.
        return false;
    }
    // This has to come before the joystick test below, which would return false for a stick that
    // is not shown yet and so give up the turn during the wait.
    if (surfing->IsJoystickPending()) return true;  // the joystick shows soon
    auto* hud = TulvoSDK::HUDManager::Instance();
    engine::Joystick* stick = hud ? hud->Joystick() : nullptr;
    if (!surfing->_isJoystickActive || !stick || !stick->GetNode()->ActiveInHierarchy()) return false;
    engine::Node* node = stick->GetNode();
    // The busy check in Tick keeps a second lean from starting on top of this one. If the ride
    // outlasts the lean, the next free tick starts another.
    player.Move("drag " + node->Name(), moves::LeanJoystick(*node, LeanFrames, HoldFrames));
    return true;
}
