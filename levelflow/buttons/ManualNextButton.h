#pragma once
// A next button that completes no level stage (_manualEvent and _triggerManual set): it opens when its
// owner's ready event is raised, and its tap only hides it and raises its done event.
#include "engine/core/Event.h"
#include "levelflow/buttons/NextStageButton.h"

class ManualNextButton : public NextStageButton {
protected:
    // Both events are static ones of the owners, so they outlive the button.
    ManualNextButton(engine::Event<>& readyEvent, engine::Event<>& doneEvent);

    void OnEnable() override;
    void OnDisable() override;
    void OnMouseDownApproved() override;

private:
    engine::Event<>* readyEvent;
    engine::Event<>* doneEvent;
    engine::Subscription ready;
};
