/*
 * Shows the ad button and level label only while test mode is on, and turns a click into a jump to
 * the label's level through levelComplete and a scene load.
 */
#include "shell/ToolsPopUp.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/GameCtrl.h"
#include "shell/GameTest.h"

namespace Assets::Scripts::MyScripts {

void ToolsPopUp::Start() {
    const bool show = Kesh::GameTest::isEnabled;
    if (_btnAd) _btnAd->GetNode()->SetActive(show);
    if (_textLevel) _textLevel->GetNode()->SetActive(show);
}

void ToolsPopUp::OnClickLevel() {
    const std::string text = _textLevel ? _textLevel->GetText() : std::string();
    engine::Log::Error("_textLevel.text=>" + text);
    if (text.empty()) return;
    const int number = Kesh::GameCtrl::ParseInt(text);
    if (number <= 0) return;
    // levelComplete runs before the load is requested; the scene is loaded even when no handler is
    // set.
    if (levelComplete) levelComplete(number);
    engine::SceneManager::LoadScene("LodingScene");
}

}  // namespace Assets::Scripts::MyScripts
