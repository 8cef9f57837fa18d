/*
 * Applies the channel flag once, at start; later changes are not followed.
 */
#include "shell/adscripts/HuTuiManager.h"

#include "shell/config/GameTest.h"

void HuTuiManager::Start() { Kesh::GameTest::MySetActive(hutuiGo.Get(), Kesh::GameTest::OpenHutui); }
