/*
 * Binds the settings button's click again at each enable, through ScreenButtons::Bind, so repeated
 * enabling leaves a single handler. A click does nothing when there is no menu manager.
 */
#include "framework/buttons/SettingsButton.h"

#include "engine/core/Bind.h"
#include "framework/buttons/ScreenButtons.h"
#include "framework/managers/MenuManagerBase.h"
#include "shell/config/GameTest.h"
#include "shell/hongbao/HongbaoCtrl.h"

void SettingsButton::OnEnable() {
    if (Kesh::GameTest::ShowHongBao) Kesh::HongbaoStarter::HongbaoCtrl::CheckShowHongbao({});
    ScreenButtons::Bind(_selfButton, engine::Bind(this, &SettingsButton::OnButton));
}

void SettingsButton::OnButton() {
    if (auto* menus = TulvoSDK::MenuManagerBase::Instance()) menus->OpenMenuScreen("Screen_Settings");
}
