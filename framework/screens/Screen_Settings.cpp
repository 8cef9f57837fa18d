/*
 * Connects the settings buttons to the publisher SDK and the shell, and fills the contact line and
 * the optional buttons. The switches are read on each enable, so a change made while the screen is
 * open shows at the next opening. The modal locks are taken in OnEnable and released in both
 * OnClose and OnDisable, so either way out gives them back.
 */
#include "framework/screens/Screen_Settings.h"

#include "bridge/core/CoreManager.h"
#include "bridge/pay/PayManager.h"
#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "framework/buttons/ScreenButtons.h"
#include "shell/config/GameTest.h"
#include "shell/game/Platform.h"

using engine::Handle;
using engine::Log;

namespace {
// Without a pay manager the answer is no, which hides the more-games entry.
bool AsksMoreGames() {
    auto* pay = Zeph::PayManager::Instance();
    return pay && pay->IsMoreGameBtn();
}
}  // namespace

void Screen_Settings::OnEnable() {
    locks.Take();
    auto bind = [this](const Handle<TulvoSDK::ExtendedButton>& button, void (Screen_Settings::*handler)()) {
        ScreenButtons::Bind(button, engine::Bind(this, handler));
    };
    bind(_closeV2, &Screen_Settings::OnClose);
    bind(_huaweiertongBtn, &Screen_Settings::HuaweiErTongBUttonClick);
    bind(_huaweiFanKuiBtn, &Screen_Settings::HuaweiFankuigBUttonClick);
    bind(_privacyPolicyButton, &Screen_Settings::PrivacyPolicyButtonClick);
    bind(_termsOfUseButton, &Screen_Settings::Terms0fUseButtonClick);
    // The more-games entry's own button (the scene's binding, kept across the screen's button resets).
    if (auto* entry = gdjc.Get())
        bind(entry->GetComponent<TulvoSDK::ExtendedButton>(), &Screen_Settings::OnClickMoreGame);

    auto* core = Zeph::CoreManager::Instance();
    std::string email = core ? core->getConfigMirelValue("Email") : std::string();
    bool moreGames = AsksMoreGames();
    Log::Error("email=>" + email + ";    Zeph.PayManager.Instance.IsMoreGameBtn()=>" + (moreGames ? "True" : "False"));
    // An empty address, which is also the result without a CoreManager, clears the label instead
    // of leaving the prefix standing alone.
    if (auto* label = contentUs.Get())
        label->SetText(email.empty() ? std::string() : std::string(ContactPrefix) + email);
    if (auto* entry = gdjc.Get()) entry->SetActive(AsksMoreGames());
    // One switch, HW_YSZC, governs both buttons; for an unwired button nullptr is passed in place
    // of its node.
    Kesh::GameTest::MySetActive(_huaweiertongBtn ? _huaweiertongBtn->GetNode() : nullptr, Kesh::GameTest::HW_YSZC);
    Kesh::GameTest::MySetActive(_huaweiFanKuiBtn ? _huaweiFanKuiBtn->GetNode() : nullptr, Kesh::GameTest::HW_YSZC);
}

void Screen_Settings::OnDisable() { locks.Release(); }

void Screen_Settings::OnClose() {
    Close();
    locks.Release();
}

// PublisherWebHost must be a bare host name: the scheme is put in front here, and the path brings
// its own leading slash.
std::string Screen_Settings::ChildrenPrivacyUrl() {
    if (PublisherWebHost.empty()) return {};
    return "https://" + PublisherWebHost + ChildrenPrivacyPath;
}

void Screen_Settings::HuaweiErTongBUttonClick() {
    Log::Error("华为儿童");
    // The address is checked before the SDK is asked, so an unset host ends in a log line and no
    // page request.
    std::string url = ChildrenPrivacyUrl();
    if (url.empty()) {
        Log::Error("[Screen_Settings] the publisher's web host is not set: the children's privacy page cannot open");
        return;
    }
    if (auto* core = Zeph::CoreManager::Instance()) core->OpenUrl(url);
}

void Screen_Settings::HuaweiFankuigBUttonClick() {
    Log::Error("OpenFeedback");
    if (auto* core = Zeph::CoreManager::Instance()) core->OpenFeedback();
}

void Screen_Settings::PrivacyPolicyButtonClick() {
    Log::Error("隐私政策按钮响应事件");
    Kesh::Platform::OpenPrivacyPolicy();
}

void Screen_Settings::Terms0fUseButtonClick() {
    Log::Error("用户协议按钮响应事件");
    Kesh::Platform::OpenUserAgreementByWeb();
}

void Screen_Settings::OnClickMoreGame() {
    Log::Error("更多精彩");
    if (auto* pay = Zeph::PayManager::Instance()) pay->OpenMoreGame();
}
