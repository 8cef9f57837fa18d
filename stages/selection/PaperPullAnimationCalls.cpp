/*
 * Turns a clip event of the paper animation into a delayed hand-over to the connected figure,
 * followed by OnBackgroundPulled and the hiding of the paper.
 */
#include "stages/selection/PaperPullAnimationCalls.h"

#include "engine/tween/CallAfter.h"
#include "engine/tween/Tween.h"
#include "framework/config/GameConfig.h"
#include "stages/dressing/boy/SelectionBoy.h"
#include "stages/selection/DollController.h"

void PaperPullAnimationCalls::Awake() {
    // The string has to match the event name in the clip, or the hand-over does not start.
    AddAnimationEvent("SetDollToOutfit", &PaperPullAnimationCalls::SetDollToOutfit);
}

void PaperPullAnimationCalls::SetDollToOutfit() {
    auto* config = TulvoSDK::GameConfig::Instance();
    float delay = config ? config->Game.DollSelectionStage.DelayAfterPullToOutfit : 0;
    engine::CallAfter(*this, delay, [](PaperPullAnimationCalls& self) {
        if (auto* doll = self._connectedDoll.Get())
            doll->BackgroundPulled();
        else if (auto* boy = self._connectedBoy.Get())
            boy->BackgroundPulled();
        OnBackgroundPulled.Raise();
        // Comes last, once the figure and the listeners have been told.
        self.GetNode()->SetActive(false);
    });
}
