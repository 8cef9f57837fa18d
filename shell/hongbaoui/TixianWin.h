#pragma once
// The withdrawal window: the balance against the 30 yuan threshold, the player's id, and buttons for
// feedback, the explanation page ("/tx/txsm.html" on the publisher's web host, a setting) and the
// withdrawal itself, which only ever shows the shortfall note "余额不足30元" for 2 s.
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "shell/hongbaoui/HongbaoUI.h"

namespace Kesh::HongbaoStarter {

class TixianWin final : public HongbaoUI {
public:
    void Show(std::function<void()> handlerBack, int t) override;  // t is not used

    // Buttons
    void OnClick_ButtonClose();
    void OnClick_ButtonSugg();
    void OnClick_ButtonDesc();
    void OnClick_ButtonTixian();

    static std::string DescUrl();  // "" (logged) when no web host is set

    // Set by the template
    engine::Handle<engine::Text> txtAmount;
    engine::Handle<engine::Text> txtUserId;
    engine::Handle<engine::Text> txtTixianJine;
    engine::Handle<engine::Text> txtDesc;
    engine::Handle<engine::Toggle> btnJine;
};

}  // namespace Kesh::HongbaoStarter
