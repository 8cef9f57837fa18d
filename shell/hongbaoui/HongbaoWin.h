#pragma once
// The reward packet window. Show(cb, 0): the one-time new-user packet of 8.88 yuan ("新人红包").
// Show(cb, t != 0): the packet of the next time node ("奖励红包"): its max_amount while the balance is
// below 25 yuan, its mini_amount from 25, and 0 from 30; after the last node it closes at once.
// The claim adds the amount to the balance, opens the withdrawal window with the same callback and
// closes this one (so the callback runs at the claim and again when the withdrawal window closes).
#include <memory>

#include "engine/core/Handle.h"
#include "engine/ui/graphics/Text.h"
#include "shell/hongbao/Fen.h"
#include "shell/hongbao/TimeData.h"
#include "shell/hongbaoui/HongbaoUI.h"

namespace Kesh::HongbaoStarter {

class HongbaoWin final : public HongbaoUI {
public:
    void Show(std::function<void()> handlerBack, int t) override;
    void OnClick_ButtonClaim();

    static Fen NodeAmount(const TimeNodesInfo& node, Fen balance);  // the offer by the balance rule

    // Set by the template
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::Text> title;
    std::shared_ptr<const TimeData> _timeData;  // the packaged list when the template sets none

    // Queries
    Fen ShownAmount() const { return _show_hongbao; }
    bool IsNewUserMode() const { return isnew; }

protected:
    void Awake() override;

private:
    Fen _show_hongbao = 888;
    bool isnew = true;
    int _node = 0;
};

}  // namespace Kesh::HongbaoStarter
