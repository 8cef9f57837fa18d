#pragma once
// The next button of the girl friend's dressing: it opens after every placement on her, and its tap
// only hides it and raises OnGirlDressingCompleted; it never completes a level stage.
#include "engine/core/Event.h"
#include "levelflow/NextStageButton.h"

class ExtraGirlDressingNextButton : public NextStageButton {
public:
    static inline engine::Event<> OnGirlDressingCompleted;

    ExtraGirlDressingNextButton() {
        _manualEvent = true;
        _triggerManual = true;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDownApproved() override;

private:
    engine::Subscription ready;
};
