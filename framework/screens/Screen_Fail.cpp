/*
 * Finds its label and button by child name, then on each enable binds the button and writes the
 * current level. A tap resets the game before the screen closes.
 */
#include "framework/screens/Screen_Fail.h"

#include "engine/core/Bind.h"
#include "framework/buttons/ScreenButtons.h"
#include "framework/core/ExtensionMethods.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/prefs/PlayerPrefManager.h"

void Screen_Fail::SetRefs() {
    ScreenBase::SetRefs();
    _levelNumber = TulvoSDK::ExtensionMethods::FindDeepChild<engine::Text>(GetNode(), "LevelID");
    _tapToRestartBtn =
        TulvoSDK::ExtensionMethods::FindDeepChild<TulvoSDK::ExtendedButton>(GetNode(), "TapToRestartButton");
}

void Screen_Fail::OnEnable() {
    ScreenButtons::Bind(_tapToRestartBtn, engine::Bind(this, &Screen_Fail::OnTapToRestart));
    // The label is optional: without it the button still works. Without a preference manager level
    // 1 is shown.
    if (auto* label = _levelNumber.Get()) {
        auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
        label->SetText(std::string(LevelPrefix) + std::to_string(prefs ? prefs->CurrentLevel() : 1));
    }
}

void Screen_Fail::OnTapToRestart() {
    if (auto* game = TulvoSDK::GameManagerBase::Instance()) game->ResetGame();
    Close();
}
