/*
 * Chooses which packet to offer and pays it out. Show sets the title and amount and keeps the
 * amount in _show_hongbao, and the claim adds that same field to the balance, so what is paid is
 * what was shown. Node packets take their index from HongBaoTimeCtrl, and claiming one moves that
 * index on by one.
 */
#include "shell/hongbaoui/HongbaoWin.h"

#include "shell/hongbao/HongBaoTimeCtrl.h"
#include "shell/hongbao/HongbaoData.h"
#include "shell/hongbaoui/HongbaoUIs.h"
#include "shell/hongbaoui/TixianWin.h"

namespace Kesh::HongbaoStarter {

namespace {
constexpr Fen MiniFrom = 2500;  // 25 yuan
}

void HongbaoWin::Awake() {
    if (!_timeData) _timeData = TimeData::Packaged();
}

// Amounts are in hundredths of a yuan: a balance of 2499 gets max_amount, 2500 gets mini_amount
// and 3000 gets 0.
Fen HongbaoWin::NodeAmount(const TimeNodesInfo& node, Fen balance) {
    if (balance < MiniFrom) return node.max_amount;
    if (balance < HongbaoData::TIXIAN_CASH) return node.mini_amount;
    return 0;
}

void HongbaoWin::Show(std::function<void()> back, int t) {
    HongbaoUI::Show(std::move(back), t);
    if (t == 0) {
        isnew = true;
        if (auto* label = title.Get()) label->SetText("新人红包");
        if (auto* label = txtAmount.Get()) label->SetText(Money::Format00(HongbaoData::NEW_USER_HONGBAO) + "元");
        _show_hongbao = HongbaoData::NEW_USER_HONGBAO;
        return;
    }
    isnew = false;
    _node = HongBaoTimeCtrl::inst()->__TimeNodes();
    const TimeNodesInfo* info = _timeData ? _timeData->Node(_node) : nullptr;
    if (!info) {
        Hide(true);
        return;
    }
    if (auto* label = title.Get()) label->SetText("奖励红包");
    HongbaoData& data = HongbaoData::inst();
    const Fen amount = NodeAmount(*info, data.hongbaoAmount);
    data._USER_HONGBAO = amount;
    _show_hongbao = amount;
    if (auto* label = txtAmount.Get()) label->SetText(Money::Format0(amount) + "元");
}

void HongbaoWin::OnClick_ButtonClaim() {
    HongbaoData& data = HongbaoData::inst();
    data.hongbaoAmount += _show_hongbao;
    data.gotNewUserHongbao = true;
    // Saved before the withdrawal window opens, because that window reads the balance for its
    // label.
    data.Save();
    const bool nodeMode = !isnew;
    if (auto* host = HongbaoUIs::inst()) {
        auto back = handlerBack;
        // Opened before this window closes, so the host still has one shown and raises neither its
        // show nor its hide event.
        host->Show<TixianWin>(back, 0);
        host->Hide(this);
    } else {
        Hide(true);
    }
    if (nodeMode) {
        auto* ctrl = HongBaoTimeCtrl::inst();
        ctrl->Set__TimeNodes(ctrl->__TimeNodes() + 1);
    }
}

}  // namespace Kesh::HongbaoStarter
