#pragma once
// The salon's completion button in the design scene: ready once enough fingers carry a design, its tap
// only hides it and raises OnNailDesignDone (the photo shoot follows); it completes no level stage.
#include "engine/core/Event.h"
#include "levelflow/buttons/ManualNextButton.h"

class NailSalonCompleteButton final : public ManualNextButton {
public:
    static inline engine::Event<> OnNailDesignDone;

    NailSalonCompleteButton();
};
