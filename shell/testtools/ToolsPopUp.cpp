/*
 * Lets a tester edit a stage number and jump to it. Start shows or hides the controls and binds
 * the clicks; keyboard and taps both edit the text itself, which OnClickLevel parses when the
 * button or Return asks for the jump.
 */
#include "shell/testtools/ToolsPopUp.h"

#include "engine/core/Bind.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "shell/config/GameTest.h"
#include "shell/game/GameCtrl.h"

namespace Assets::Scripts::MyScripts {

void ToolsPopUp::Start() {
    const bool show = Kesh::GameTest::isEnabled;
    if (_btnAd) _btnAd->GetNode()->SetActive(show);
    if (_textLevel) _textLevel->GetNode()->SetActive(show);
    if (_btnAd) _btnAd->AddClickListener(engine::Bind(this, &ToolsPopUp::OnClickLevel));
    // The field takes taps only if its node also carries a Button; the keyboard works without one.
    if (_textLevel)
        if (auto* field = _textLevel->GetNode()->GetComponent<engine::Button>())
            field->AddClickListener(engine::Bind(this, &ToolsPopUp::StepNumber));
    bound = true;
}

void ToolsPopUp::OnDestroy() {
    // Nothing to unbind when Start has not run.
    if (!bound) return;
    if (_btnAd) _btnAd->RemoveAllClickListeners();
    if (_textLevel)
        if (auto* field = _textLevel->GetNode()->GetComponent<engine::Button>()) field->RemoveAllClickListeners();
}

void ToolsPopUp::Update() {
    if (!_textLevel || !_textLevel->GetNode()->ActiveInHierarchy()) return;
    std::string text = _textLevel->GetText();
    const std::string before = text;
    // The length is tested before each digit, so with "123" shown and 4 and 7 pressed in one
    // frame, the result is "1234".
    for (int d = 0; d <= 9; ++d)
        if (engine::Input::GetKeyDown(static_cast<engine::KeyCode>(static_cast<int>(engine::KeyCode::Alpha0) + d)) &&
            text.size() < 4)
            text += static_cast<char>('0' + d);
    if (engine::Input::GetKeyDown(engine::KeyCode::Backspace) && !text.empty()) text.pop_back();
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) {
        // Written back first, because OnClickLevel reads the number from the field.
        if (text != before) _textLevel->SetText(text);
        OnClickLevel();
        return;
    }
    if (text != before) _textLevel->SetText(text);
}

void ToolsPopUp::StepNumber() {
    const int number = Kesh::GameCtrl::ParseInt(_textLevel->GetText());
    // Counts from 1 to 99 and wraps: 98 gives 99, while 99, 0 or a larger typed number gives 1.
    _textLevel->SetText(std::to_string(number >= 1 && number < 99 ? number + 1 : 1));
}

void ToolsPopUp::OnClickLevel() {
    const std::string text = _textLevel ? _textLevel->GetText() : std::string();
    engine::Log::Error("_textLevel.text=>" + text);
    if (text.empty()) return;
    const int number = Kesh::GameCtrl::ParseInt(text);
    if (number <= 0) return;
    if (levelComplete) levelComplete(number);
    engine::SceneManager::LoadScene("LodingScene");
}

}  // namespace Assets::Scripts::MyScripts
