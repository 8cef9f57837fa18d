#include "content/autoplay/episodes/AutoplayLateEpisodes.h"

#include <memory>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "environments/EnvironmentBase.h"
#include "environments/TapInteraction.h"
#include "environments/sadhome/EnvironmentHome2.h"
#include "levelflow/buttons/NextStageButton.h"
#include "meta/UnlockScreen.h"

namespace {

constexpr double ReportEvery = 2;  // game seconds between two progress reports while the episode runs

}  // namespace

void AutoplayLateEpisodes::Register(eEnvironments environment) {
    AutoplayEnvironment::Register(environment, [] { return std::make_unique<AutoplayLateEpisodes>(); });
}

bool AutoplayLateEpisodes::PressReveal(AutoplayEnvironment& player) {
    if (player.IsBusy()) return false;
    for (auto* screen : engine::SceneManager::FindObjectsOfType<UnlockScreen>()) {
        if (!screen->IsWaitingForPress()) continue;
        player.Press("press the reveal");
        return true;
    }
    return false;
}

bool AutoplayLateEpisodes::TickLocked(AutoplayEnvironment& player, double now) {
    if (PressReveal(player)) return true;
    if (now - lastReport < ReportEvery) return false;
    lastReport = now;
    return true;  // the reveal plays on: progress
}

bool AutoplayLateEpisodes::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) {
    if (PressReveal(player)) return true;
    if (engine::Node* next = environment.NextButton.Get(); next && next->ActiveInHierarchy()) {
        auto* button = next->GetComponent<NextStageButton>();
        if (button && button->IsOpen()) return false;  // the generic moves tap it
    }
    if (auto* home = dynamic_cast<EnvironmentHome2*>(&environment); home && home->IsWaitingForSwipe()) {
        if (!player.IsBusy()) player.Swipe(moves::SwipeDirection::Down);
        return true;
    }
    for (auto* prop : environment.GetNode()->GetComponentsInChildren<TapInteraction>(false))
        if (prop->IsArmed()) return false;  // its turn has come: the generic moves tap it
    if (now - lastReport < ReportEvery) return false;
    lastReport = now;
    return true;  // the episode goes on by itself: hold the turn and report it
}
