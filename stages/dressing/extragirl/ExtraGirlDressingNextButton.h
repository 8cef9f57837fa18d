#pragma once
// The next button of the girl friend's dressing: it opens after every placement on her, and its tap
// only hides it and raises OnGirlDressingCompleted; it never completes a level stage.
#include "engine/core/Event.h"
#include "levelflow/buttons/ManualNextButton.h"

class ExtraGirlDressingNextButton : public ManualNextButton {
public:
    static inline engine::Event<> OnGirlDressingCompleted;

    ExtraGirlDressingNextButton();
};
