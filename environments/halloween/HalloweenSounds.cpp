/*
 * Looks the sound up in the configuration; one without an entry still reaches PlaySound, as a null
 * pointer.
 */
#include "environments/halloween/HalloweenSounds.h"

#include "framework/audio/SoundManager.h"
#include "framework/config/GameConfig.h"

void HalloweenSounds::Play(eHalloweenSFX sound) {
    auto* config = TulvoSDK::GameConfig::Instance();
    auto* player = SoundManager::Instance();
    if (!config || !player) return;
    auto it = config->Sound.HalloweenSounds.find(sound);
    player->PlaySound(it != config->Sound.HalloweenSounds.end() ? &it->second : nullptr);
}
