#include "content/autoplay/episodes/AutoplayIceCream.h"

#include <memory>

#include "engine/core/Node.h"
#include "environments/EnvironmentBase.h"
#include "environments/TapInteraction.h"
#include "environments/icecream/EnvironmentIceCream.h"
#include "environments/icecream/IceCreamIngredient.h"
#include "levelflow/buttons/NextStageButton.h"

namespace {

constexpr double ReportEvery = 2;  // game seconds between two progress reports while the episode runs

}  // namespace

void AutoplayIceCream::Register() {
    AutoplayEnvironment::Register(eEnvironments::IceCream, [] { return std::make_unique<AutoplayIceCream>(); });
}

bool AutoplayIceCream::Tick(AutoplayEnvironment& player, EnvironmentBase& environment, double now) {
    if (engine::Node* next = environment.NextButton.Get(); next && next->ActiveInHierarchy()) {
        auto* button = next->GetComponent<NextStageButton>();
        if (button && button->IsOpen()) return false;  // the generic moves tap it
    }
    auto* iceCream = dynamic_cast<EnvironmentIceCream*>(&environment);
    if (iceCream && !stickAdded && !player.IsBusy())
        if (IceCreamIngredient* stick = iceCream->_candyStick.Get(); stick && stick->IsArmed()) {
            player.Tap(stick->GetNode());
            AutoplayEnvironment::Say("candy stick added");
            stickAdded = true;
            return true;
        }
    for (auto* prop : environment.GetNode()->GetComponentsInChildren<TapInteraction>(false))
        if (prop->IsArmed()) return false;  // its turn has come: the generic moves tap it
    if (now - lastReport < ReportEvery) return false;
    lastReport = now;
    return true;  // the scoops, the cup's way back and the bubbles go on by themselves: hold the turn
}
