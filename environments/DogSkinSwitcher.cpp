/*
 * Reads the saved dog index at each enable and gives the sprite its skin, so a choice made later
 * shows at the next enable.
 */
#include "environments/DogSkinSwitcher.h"

#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManagerBase.h"

void DogSkinSwitcher::OnEnable() {
    auto* sprite = _dogSprite.Get();
    auto* config = TulvoSDK::GameConfig::Instance();
    // An empty list must leave here, since the fallback index 0 needs one skin.
    if (!sprite || !config || config->Assets.DogSkins.empty()) return;
    const auto& skins = config->Assets.DogSkins;
    int dog = TulvoSDK::PlayerPrefManagerBase::SelectedDog();
    if (dog < 0) dog = 0;
    if (dog >= static_cast<int>(skins.size())) {
        engine::Log::Error("[DogSkinSwitcher] saved dog " + std::to_string(dog) + " has no skin: the first is shown");
        dog = 0;
    }
    sprite->SetSprite(skins[static_cast<size_t>(dog)]);
}
