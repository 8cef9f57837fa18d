/*
 * Opens the settings screen by name when its button is clicked; without a menu manager the click
 * does nothing. Each enable also runs the hongbao check if ShowHongBao is set.
 */
#include "framework/SettingsButton.h"

#include "framework/MenuManagerBase.h"
#include "framework/ScreenButtons.h"
#include "shell/config/GameTest.h"
#include "shell/hongbao/HongbaoCtrl.h"

void SettingsButton::OnEnable() {
    if (Kesh::GameTest::ShowHongBao) Kesh::HongbaoStarter::HongbaoCtrl::CheckShowHongbao({});
    engine::Handle<SettingsButton> self(this);
    ScreenButtons::Bind(_selfButton, [self] {
        if (self) self->OnButton();
    });
}

void SettingsButton::OnButton() {
    if (auto* menus = TulvoSDK::MenuManagerBase::Instance()) menus->OpenMenuScreen("Screen_Settings");
}
