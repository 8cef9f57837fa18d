#pragma once
// A sound that plays only at an environment's second place: it enables _sourceToActivate (disabled in
// the template) when the level manager starts the second place.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class SecondEnvironmentAudio final : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> _sourceToActivate;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription second;
};
