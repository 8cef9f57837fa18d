/*
 * Ties the slot to the life of screen objects: enabling opens or closes it, depending on the
 * script, and the channel flag is applied once at start.
 */
#include "shell/adscripts/HutuiScripts.h"

#include "engine/core/Log.h"
#include "shell/ad/AD.h"
#include "shell/config/GameTest.h"

void HuTuiManager::Start() { Kesh::GameTest::MySetActive(hutuiGo.Get(), Kesh::GameTest::OpenHutui); }

void SetMyHuTui::OnEnable() {
    engine::Log::Info("ht");
    Kesh::AD::ShowHutui();
}

void SetMyHuTui::OnDisable() { Kesh::AD::CloseHutui(); }

void CloseHuTuiScript::OnEnable() { Kesh::AD::CloseHutui(); }
