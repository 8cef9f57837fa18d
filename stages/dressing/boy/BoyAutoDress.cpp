/*
 * Dresses the figure from a saved record: OnEnable picks the index and the record by _isRobert,
 * and OnClothesWorn applies them. The index is read only in OnEnable, so a direct call of
 * OnClothesWorn works with the index read last.
 */
#include "stages/dressing/boy/BoyAutoDress.h"

#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"

using engine::Log;

void BoyAutoDress::OnEnable() {
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    index =
        _isRobert ? TulvoSDK::PlayerPrefManagerBase::SelectedRobert() : TulvoSDK::PlayerPrefManagerBase::SelectedBoy();
    // Without a preference manager this default record is applied as it stands.
    TulvoSDK::BoyClothListClass record;
    if (prefs) record = _isRobert ? prefs->RobertClothesList : prefs->BoyClothesList;
    OnClothesWorn(record);
}

void BoyAutoDress::OnClothesWorn(const TulvoSDK::BoyClothListClass& record) {
    // Hiding everything first keeps pieces of an earlier record from staying on when this is
    // called again.
    for (auto& piece : _clothes)
        if (piece) piece->SetActive(false);
    auto* config = TulvoSDK::GameConfig::Instance();
    const DollData* boy = nullptr;
    if (config && index >= 0 && index < static_cast<int>(config->Assets.Boys.size()))
        boy = &config->Assets.Boys[static_cast<size_t>(index)];
    else
        Log::Error("[BoyAutoDress] saved boy " + std::to_string(index) +
                   " is not in Assets.Boys: his sprites are kept");
    if (boy && record.BoyHasDefaultHair)
        if (auto* hair = _boyHair.Get()) {
            hair->GetNode()->SetActive(true);
            hair->SetSprite(boy->DollHair);
        }
    if (boy)
        if (auto* body = _boy.Get()) body->SetSprite(boy->Doll);
    for (int id : record.ClothIDs) {
        // With 5 pieces, ids 0 to 4 pass. The sign is tested before the cast, which would turn -1
        // into a huge index; an empty handle is skipped too.
        if (id < 0 || id >= static_cast<int>(_clothes.size()) || !_clothes[static_cast<size_t>(id)]) {
            Log::Error("[BoyAutoDress] saved cloth id " + std::to_string(id) + " is not on this figure: skipped");
            continue;
        }
        _clothes[static_cast<size_t>(id)]->SetActive(true);
    }
}
