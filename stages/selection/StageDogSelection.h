#pragma once
// The shelter's dog choice: after a speech bubble the right hand taps over the three dogs until the
// player taps one; the chosen dog's index is saved as "SelectedDog" at the tap and the two others go
// back to their places 1.25 s later. The chosen dog completes the stage and is carried away itself.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "levelflow/level/StageBase.h"

class DogSelectItem;
class PopupController;

class StageDogSelection final : public StageBase {
public:
    static inline engine::Event<DogSelectItem*> OnDogSelected;  // the tapped dog, at the tap

    static constexpr float HintDelay = 0.35f;    // unscaled seconds after the bubble closed: the text hint
    static constexpr float ArmDelay = 0.5f;      // and the dogs' colliders
    static constexpr float ReturnDelay = 1.25f;  // unscaled seconds before the others go back

    // Scene wiring
    std::vector<engine::Handle<DogSelectItem>> _dogSelectItems;  // exactly three
    engine::Handle<PopupController> _popupController;
    float _delayPopupAppear = 0.5f;     // unscaled seconds after activation
    float _delayPopupDisappear = 0.5f;  // after the bubble has typed its text

    // Queries
    bool IsArmed() const { return armed; }  // the dogs take taps

    // StageBase
    void ActivateStage() override;
    void DeactivateStage() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Init();  // after the bubble: the tap hint, the text hint, then the colliders
    void OnSelected(DogSelectItem* chosen);

    bool armed = false;
    engine::Subscription selected;
};
