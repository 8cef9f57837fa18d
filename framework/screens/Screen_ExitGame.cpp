/*
 * Takes the modal locks and wires three buttons on enable. Close, cancel and confirm all run
 * through OnClose, and OnDisable gives the same state back when the screen is hidden another way.
 */
#include "framework/screens/Screen_ExitGame.h"

#include "bridge/tool/ToolManager.h"
#include "engine/core/Bind.h"
#include "framework/buttons/ScreenButtons.h"
#include "shell/game/GameCtrl.h"

using engine::Handle;

void Screen_ExitGame::OnEnable() {
    locks.Take();
    ScreenButtons::Bind(_closeV2, engine::Bind(this, &Screen_ExitGame::OnClose));
    ScreenButtons::Bind(sureBtn, engine::Bind(this, &Screen_ExitGame::OnsureBtnClick));
    ScreenButtons::Bind(cancleBtn, engine::Bind(this, &Screen_ExitGame::onCancleBtnClick));
}

void Screen_ExitGame::OnDisable() {
    locks.Release();
    Kesh::GameCtrl::showExit = false;
}

void Screen_ExitGame::OnClose() {
    Close();
    locks.Release();
    Kesh::GameCtrl::showExit = false;
}

void Screen_ExitGame::OnsureBtnClick() {
    // Closing comes first, so the locks and showExit are restored even where no exit call follows.
    OnClose();
    if (!RunsOnAndroid) return;
    if (auto* tool = Zeph::ToolManager::Instance()) tool->ApplicationExit();
}
