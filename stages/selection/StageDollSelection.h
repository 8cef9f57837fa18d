#pragma once
// The first stage of a level with a doll choice: three dolls on paper backgrounds, the right hand
// tapping over them until the player taps one. The chosen doll's index is saved as "SelectedDoll"; the
// others slide back and vanish. The stage completes itself once the chosen doll's bubbles are done.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "levelflow/level/StageBase.h"

class DollController;

class StageDollSelection final : public StageBase {
public:
    static inline engine::Event<DollController*> OnDollSelected;  // at the hand's hold on the chosen doll

    static constexpr float HintDelay = 0.2f;    // seconds before the text hint
    static constexpr float DisappearDepth = 5;  // local z the others slide back by

    // Scene wiring
    std::vector<engine::Handle<DollController>> _dollButtons;  // the three candidates, in order

    // The first tap takes every candidate's tap area away, so a second tap cannot re-aim the cameras.
    void DeactivateCandidates();
    void SetRef();  // authoring: the candidates are the stage's child dolls

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSelected(DollController* chosen);
    engine::Subscription selected;
};
