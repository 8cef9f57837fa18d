/*
 * Saves the load message's state on enable so that disable can restore it.
 */
#include "shell/adscripts/CloseLoadMsgStatus.h"

#include "engine/core/common/Log.h"
#include "shell/ad/AD.h"

void CloseLoadMsgStatus::OnEnable() {
    // Height and open state are copied before closing, so the close can't alter what is restored.
    showingH = Kesh::AD::isShowingH;
    myShowLoadMsg = Kesh::AD::isLoadMsgOpened;
    if (myShowLoadMsg) Kesh::AD::CloseLoadMsg();
}

void CloseLoadMsgStatus::OnDisable() {
    if (!myShowLoadMsg) return;
    engine::Log::Info("物体名称===003》" + Name());
    if (showingH)
        Kesh::AD::ShowLoadMsgH();
    else
        Kesh::AD::ShowLoadMsgL();
}
