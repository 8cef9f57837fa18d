#pragma once
// The camera button of the salon's photo shoot: the first press shrinks it away and raises OnNailCapture.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

class NailCaptureButton final : public engine::Behaviour {
public:
    static inline engine::Event<> OnNailCapture;

protected:
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    bool pressed = false;
};
