/*
 * Takes the sad home from its first bubbles to the pulled paper, and later through its second
 * visit. Two chains run on the first visit: the bubbles lead to Amy's walk and the hint, while
 * OnDrag listens from OnEnable on and can pull the paper before either. _isPulled joins them: once
 * it is set, the hint stays away and further drags do nothing. The paper's event then ends the
 * stage through CompleteStage.
 */
#include "environments/sadhome/EnvironmentHome2.h"

#include "engine/anim/Animator.h"
#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "environments/DollMover.h"
#include "framework/audio/HapticManager.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/InputManager.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/tutorials/TutorialManager.h"
#include "stages/selection/PaperPullAnimationCalls.h"

using engine::Handle;
using engine::Tween;

namespace {

const DollSelectionStageVars* SelectionVars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->Game.DollSelectionStage : nullptr;
}

// A free function, so the transition's callback holds no pointer to the environment; the level is
// looked up when it runs.
void CompleteStage() {
    if (auto* level = LevelManager::Instance()) level->CompleteStage(eCompleteRequest::Internal);
}

}  // namespace

void EnvironmentHome2::OnEnable() {
    EnvironmentBase::OnEnable();
    IsMoved = true;
    listeners.push_back(PaperPullAnimationCalls::OnBackgroundPulled.Subscribe(
        engine::Bind(this, &EnvironmentHome2::OnBackgroundPulled)));
    listeners.push_back(TulvoSDK::InputManager::OnDrag.Subscribe(engine::Bind(this, &EnvironmentHome2::OnDrag)));
}

void EnvironmentHome2::OnDisable() {
    listeners.clear();
    EnvironmentBase::OnDisable();
}

void EnvironmentHome2::OnEnvironmentAction() {
    EnvironmentBase::OnEnvironmentAction();
    Handle<EnvironmentHome2> self(this);
    auto amy = [self] {
        if (!self) return;
        self->amyCalled = true;
        if (self->_amyMover && self->_amyTargetPos)
            self->_amyMover->MoveCharacterToTargetPos(self->_amyTargetPos.Get(), {});
        auto* config = TulvoSDK::GameConfig::Instance();
        float walk = config ? config->Game.DollMoveTween.Duration : 1.2f;
        // Without a config the hint comes 1.15 x 1.2 = 1.38 s after Amy starts. The pull is
        // checked when the timer fires, since the swipe may come in the meantime.
        Tween::DelayedCall(HintDelay * walk, [self] {
            if (!self || self->_isPulled) return;
            const auto* vars = SelectionVars();
            if (auto* tutorial = TutorialManager::Instance())
                tutorial->ActivateTutorial(TutorialManager::eTutorialTypes::SwipeVertical, glm::vec2(0),
                                           vars ? vars->HintBackgroundPull : std::string());
        }).SetTarget(self.Get());
    };
    if (auto* bubbles = _popupSpawner.Get())
        bubbles->SpawnPopups(amy, true, true);
    else
        amy();
}

void EnvironmentHome2::OnDrag(glm::vec2 drag) {
    const auto* vars = SelectionVars();
    float required = vars ? vars->RequiredSwipeToPull : 100;
    // Downward is negative y and the limit itself is not enough: with 100 required, -100 does
    // nothing and -101 pulls.
    if (_isPulled || drag.y >= -required) return;
    if (auto* haptics = HapticManager::Instance()) haptics->PlayHaptic(eHaptics::DollBackPulled);
    _isPulled = true;
    if (auto* tutorial = TutorialManager::Instance()) tutorial->CloseTutorial();
    if (auto* hand = _hand.Get()) {
        // The hand is off until now, so it is switched on before its trigger is set.
        hand->GetNode()->SetActive(true);
        hand->SetTrigger("Animate");
    }
    if (auto* paper = _paper.Get()) paper->SetTrigger("Animate");
}

void EnvironmentHome2::OnBackgroundPulled() {
    FocusToZone(GetNode());
    if (auto* transition = TransitionController::Instance())
        transition->Transition(CompleteStage, {});
    else
        CompleteStage();
}

void EnvironmentHome2::OnEnvironmentStageSecond() {
    EnvironmentBase::OnEnvironmentStageSecond();
    engine::CallAfter(*this, SecondBubblesDelay, [](EnvironmentHome2& self) {
        // The button waits for the closing bubbles; without a spawner it shows as soon as the
        // delay is over.
        auto end = engine::Bind(&self, &EnvironmentHome2::ActivateNextButtonOnSecond);
        if (auto* bubbles = self._afterDressingPopups.Get())
            bubbles->SpawnPopups(end, false, true);
        else
            end();
    });
}
