/*
 * Looks up the saved board index in the configured sprite list and puts that sprite on the
 * renderer when enabled.
 */
#include "environments/surf/SurfboardSkinChanger.h"

#include "engine/core/common/Log.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"

void SurfboardSkinChanger::OnEnable() {
    auto* config = TulvoSDK::GameConfig::Instance();
    auto* board = _spriteRenderer.Get();
    // An empty list is turned away here because the fallback to index 0 below needs at least one
    // entry.
    if (!config || !board || config->Environments.RentSurfboard.Surfboards.empty()) {
        engine::Log::Error("[SurfboardSkinChanger] no board or no Surfboards: the board keeps its look");
        return;
    }
    const auto& boards = config->Environments.RentSurfboard.Surfboards;
    int index = TulvoSDK::PlayerPrefManager::SelectedSurfboard();
    // With three boards, 0 to 2 pass, while -1 and 3 fall back to 0.
    if (index < 0 || index >= static_cast<int>(boards.size())) {
        engine::Log::Warning("[SurfboardSkinChanger] the saved board " + std::to_string(index) + " is not one of the " +
                             std::to_string(boards.size()) + " boards: board 0 is shown");
        index = 0;
    }
    board->SetSprite(boards[static_cast<size_t>(index)]);
}
