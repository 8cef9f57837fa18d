/*
 * Fills the withdrawal window and answers its buttons. Show rewrites the labels at each opening,
 * and the threshold in them and in the shortfall note comes from HongbaoData::TIXIAN_CASH, so they
 * change together. Feedback and the explanation page go through Zeph::CoreManager and do nothing
 * while it has no instance.
 */
#include "shell/hongbaoui/TixianWin.h"

#include "bridge/core/CoreManager.h"
#include "engine/core/common/Log.h"
#include "engine/platform/http/Http.h"
#include "shell/hongbao/HongbaoData.h"
#include "shell/hongbaoui/HongbaoFloatTips.h"
#include "shell/hongbaoui/HongbaoUIs.h"
#include "shell/services/ShellSettings.h"

namespace Kesh::HongbaoStarter {

void TixianWin::Show(std::function<void()> back, int t) {
    HongbaoUI::Show(std::move(back), t);
    const Fen cash = HongbaoData::TIXIAN_CASH;
    auto* core = Zeph::CoreManager::Instance();
    // HongbaoWin saves a claim before it opens this window, so the amount already includes it.
    if (auto* label = txtAmount.Get()) label->SetText(Money::Format00(HongbaoData::inst().hongbaoAmount) + "元");
    if (auto* label = txtUserId.Get()) label->SetText("用户ID：" + (core ? core->GetLsn() : std::string()));
    if (auto* toggle = btnJine.Get()) toggle->SetIsOn(true);
    if (auto* label = txtTixianJine.Get()) label->SetText(Money::FormatTrim(cash) + "元");
    if (auto* label = txtDesc.Get()) label->SetText("余额满" + Money::FormatTrim(cash) + "元即可提现");
}

void TixianWin::OnClick_ButtonClose() {
    // Closing goes through the host so that it can raise its hide event; with no host the window
    // hides itself.
    if (auto* host = HongbaoUIs::inst())
        host->Hide(this);
    else
        Hide(true);
}

void TixianWin::OnClick_ButtonSugg() {
    if (auto* core = Zeph::CoreManager::Instance()) core->OpenFeedback();
}

std::string TixianWin::DescUrl() {
    std::string host = ShellSettings::Get().webHost;
    if (host.empty()) {
        engine::Log::Warning("@@@@@@@@@ no web host for the withdrawal explanation");
        return "";
    }
    while (!host.empty() && host.back() == '/') host.pop_back();
    auto* core = Zeph::CoreManager::Instance();
    // The path brings its own slash, hence the trimming above: "host//" gives "host/tx/txsm.html".
    // The appid is encoded so that a character such as & cannot end the parameter.
    return host + "/tx/txsm.html?appid=" + engine::Http::UrlEncode(core ? core->GetAppid() : std::string());
}

void TixianWin::OnClick_ButtonDesc() {
    const std::string url = DescUrl();
    if (url.empty()) return;
    if (auto* core = Zeph::CoreManager::Instance()) core->OpenActivityWeb(url, "提现说明");
}

void TixianWin::OnClick_ButtonTixian() {
    HongbaoFloatTips::Show("余额不足" + Money::FormatTrim(HongbaoData::TIXIAN_CASH) + "元", 2);
}

}  // namespace Kesh::HongbaoStarter
