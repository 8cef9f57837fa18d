/*
 * Sets the button's visibility from the channel flag and connects its click to the platform's
 * more-games page. The click subscription lives from Start until the object is disabled.
 */
#include "shell/adscripts/MoreGame.h"

#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/ui/controls/Button.h"
#include "shell/config/GameTest.h"
#include "shell/game/Platform.h"

namespace Assets::Scripts::MyScripts {

void MoreGame::ShowForChannel() {
    engine::Log::Error(std::string("MoreGame isOppoChanel ") + (Kesh::GameTest::isOppoChanel ? "True" : "False"));
    if (_moreGame) _moreGame->GetNode()->SetActive(Kesh::GameTest::isOppoChanel);
}

void MoreGame::Awake() { ShowForChannel(); }

void MoreGame::Start() {
    // Repeated after Awake so that a channel flag set in between still takes effect.
    ShowForChannel();
    if (_moreGame)
        clicked = _moreGame->OnClick.Subscribe([] {
            engine::Log::Info("更多精彩");
            Kesh::Platform::OpenMoreGame();
        });
}

// Assigning an empty subscription lets go of the click handler taken in Start.
void MoreGame::OnDisable() { clicked = {}; }

}  // namespace Assets::Scripts::MyScripts
