#pragma once
// The haunted house's sounds, from the configuration's Sound.HalloweenSounds.
#include "framework/audio/SoundTypes.h"

namespace HalloweenSounds {

void Play(eHalloweenSFX sound);  // silent without the configuration or the sound manager

}  // namespace HalloweenSounds
