#pragma once
// The salon's completion button in the design scene: ready once enough fingers carry a design, its tap
// only hides it and raises OnNailDesignDone (the photo shoot follows); it completes no level stage.
#include "engine/core/Event.h"
#include "levelflow/NextStageButton.h"

class NailSalonCompleteButton final : public NextStageButton {
public:
    static inline engine::Event<> OnNailDesignDone;

    NailSalonCompleteButton() {
        _manualEvent = true;
        _triggerManual = true;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDownApproved() override;

private:
    void OnEnoughNailPlaced() { ButtonReady(); }
    engine::Subscription enough;
};
