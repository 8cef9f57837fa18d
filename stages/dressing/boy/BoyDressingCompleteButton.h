#pragma once
// The complete button of the boy's dressing: it opens when the boy's book is ready to pass (more than
// two pieces worn), and its tap only hides it and raises OnBoyDressingCompleted, so the environment
// takes the boy back; it never completes a level stage (set _manualEvent and _triggerManual).
#include "engine/core/Event.h"
#include "levelflow/buttons/ManualNextButton.h"

class BoyDressingCompleteButton : public ManualNextButton {
public:
    static inline engine::Event<> OnBoyDressingCompleted;

    BoyDressingCompleteButton();
};
