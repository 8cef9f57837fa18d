/*
 * Opens the slot on enable and closes it on disable, whoever opened it.
 */
#include "shell/adscripts/SetMyHuTui.h"

#include "engine/core/common/Log.h"
#include "shell/ad/AD.h"

void SetMyHuTui::OnEnable() {
    engine::Log::Info("ht");
    Kesh::AD::ShowHutui();
}

void SetMyHuTui::OnDisable() { Kesh::AD::CloseHutui(); }
