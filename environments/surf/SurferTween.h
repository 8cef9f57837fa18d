#pragma once
// A part of the surfing scene that bobs once the episode starts: local y up by 0.2 and back, 0.75 s
// each way (in-out sine), for ever; the tween carries the object's name as its id and stops when the
// object is disabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/tween/Tween.h"

class SurferTween final : public engine::Behaviour {
public:
    static constexpr float Rise = 0.2f;
    static constexpr float HalfSeconds = 0.75f;

    bool IsBobbing() const { return bob.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Bob();

    engine::Tween bob;
    engine::Subscription actions;
};
