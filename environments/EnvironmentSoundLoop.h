#pragma once
// Holds an environment's looping audio source; no behaviour of its own.
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

class EnvironmentSoundLoop final : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> _audioSource;
};
