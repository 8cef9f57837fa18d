/*
 * Turns a finished dressing into the environment's figure by matching worn pieces with outfit
 * objects by node name. The boy's version hides the outfits, shows the matches and collects their
 * indices, then sets body and hair from the saved boy and stores the result in the preferences.
 * The girl's version ends once the matches are shown.
 */
#include "environments/prom/PromDressedBoy.h"

#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/boy/BoyClothPiece.h"
#include "stages/dressing/extragirl/ExtraGirlClothPiece.h"

void PromDressedBoy::OnClothesWorn(const std::vector<engine::Handle<BoyClothPiece>>& worn) {
    auto* level = LevelManager::Instance();
    // Without a level the boy counts as having his own hair.
    bool defaultHair = level ? level->BoyHasDefaultHair : true;
    // Clears the earlier look first, so a piece not worn this time doesn't stay on.
    for (auto& outfit : _clothes)
        if (outfit) outfit->SetActive(false);
    ShowBody();
    std::vector<int> ids;
    for (const auto& piece : worn) {
        if (!piece) continue;
        const std::string& name = piece->GetNode()->Name();
        bool found = false;
        for (size_t i = 0; i < _clothes.size(); ++i) {
            // A missing slot is passed over but still counts, so the saved indices follow
            // positions in the full list.
            if (!_clothes[i] || _clothes[i]->Name() != name) continue;
            _clothes[i]->SetActive(true);
            // Ids keep the order of the worn pieces: matches at 4 and then 1 are stored as 4, 1.
            ids.push_back(static_cast<int>(i));
            found = true;
            break;
        }
        if (!found) engine::Log::Error("[PromDressedBoy] no outfit object named " + name + ": not shown or saved");
    }
    int index =
        _isRobert ? TulvoSDK::PlayerPrefManagerBase::SelectedRobert() : TulvoSDK::PlayerPrefManagerBase::SelectedBoy();
    auto* config = TulvoSDK::GameConfig::Instance();
    // The index comes from the preferences and may not fit the list: with 3 boys, 0 to 2 pass.
    // Otherwise the sprites stay as they are, and the clothes are still saved below.
    if (config && index >= 0 && index < static_cast<int>(config->Assets.Boys.size())) {
        const DollData& boy = config->Assets.Boys[static_cast<size_t>(index)];
        if (auto* body = _boy.Get()) body->SetSprite(boy.Doll);
        if (auto* hair = _boyHair.Get()) {
            hair->GetNode()->SetActive(defaultHair);
            if (defaultHair) hair->SetSprite(boy.DollHair);
        }
    } else {
        engine::Log::Error("[PromDressedBoy] saved boy " + std::to_string(index) + " is not in Assets.Boys");
    }
    if (auto* prefs = TulvoSDK::PlayerPrefManager::Instance()) prefs->SetList(ids, _isRobert, defaultHair);
}

void PromDressedBoy::ShowBody() {
    if (auto* closed = _closed.Get()) closed->SetActive(false);
    if (auto* body = _boy.Get()) body->GetNode()->SetActive(true);
}

void PromDressedBoy::OnClothesWorn(const std::vector<engine::Handle<ExtraGirlClothPiece>>& worn) {
    ShowBody();
    for (const auto& piece : worn) {
        if (!piece) continue;
        const std::string& name = piece->GetNode()->Name();
        bool found = false;
        for (auto& outfit : _clothes)
            if (outfit && outfit->Name() == name) {
                outfit->SetActive(true);
                found = true;
                break;
            }
        if (!found) engine::Log::Error("[PromDressedBoy] no outfit object named " + name + ": not shown");
    }
}
