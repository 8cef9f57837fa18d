#pragma once
// Effects by name: each is played one-shot on the game-effects source with the volume and pitch of
// its configuration record (Sound.SoundsDict). An effect without a record or clip is skipped silently.
// All effects share that one source, so the newest effect's volume and pitch are the source's settings.
#include "framework/audio/SoundManagerBase.h"
#include "framework/config/ConfigSections.h"

class SoundManager final : public SoundManagerBase {
public:
    void PlaySound(eSFXTypes sfxToPlay);
    void PlaySound(const SoundVariables* soundVariables);  // a record of an environment's own table; null skips
    void PlaySFXCustom(std::shared_ptr<engine::AudioClip> clip, float volume);
};
