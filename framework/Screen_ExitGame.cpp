/*
 * Asks the player to confirm leaving the game and holds the modal locks while it is up. Closing
 * and disabling both release the locks and clear showExit, so either may come first or both may
 * run.
 */
#include "framework/Screen_ExitGame.h"

#include "bridge/tool/ToolManager.h"
#include "framework/ScreenButtons.h"
#include "shell/game/GameCtrl.h"

using engine::Handle;

void Screen_ExitGame::OnEnable() {
    locks.Take();
    Handle<Screen_ExitGame> self(this);
    ScreenButtons::Bind(_closeV2, [self] {
        if (self) self->OnClose();
    });
    ScreenButtons::Bind(sureBtn, [self] {
        if (self) self->OnsureBtnClick();
    });
    ScreenButtons::Bind(cancleBtn, [self] {
        if (self) self->onCancleBtnClick();
    });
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
    OnClose();
    // The screen has closed on every platform by now; only Android goes on to request the exit.
    if (!RunsOnAndroid) return;
    if (auto* tool = Zeph::ToolManager::Instance()) tool->ApplicationExit();
}
