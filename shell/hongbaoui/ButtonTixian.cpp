/*
 * Ties the button on its own object to the withdrawal window and follows HongbaoCtrl::isEnable
 * every frame, because the switch can change after Start.
 */
#include "shell/hongbaoui/ButtonTixian.h"

#include "engine/core/Bind.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/ui/controls/Button.h"
#include "shell/hongbao/HongbaoCtrl.h"

namespace Kesh::HongbaoStarter {

void ButtonTixian::Start() {
    initScale = GetNode()->LocalScale();
    if (auto* button = GetNode()->GetComponent<engine::Button>()) {
        // Cleared first, so a tap runs only this handler and not listeners set earlier.
        button->RemoveAllClickListeners();
        button->AddClickListener(engine::Bind(this, &ButtonTixian::OnClickButton));
    }
}

void ButtonTixian::Update() { GetNode()->SetLocalScale(HongbaoCtrl::isEnable ? initScale : glm::vec3(0)); }

void ButtonTixian::OnClickButton() {
    // A call made while the switch is off does nothing.
    if (!HongbaoCtrl::isEnable) return;
    engine::Log::Info("@@@@@@@@@ ShowTixianWin");
    HongbaoCtrl::ShowTixianWin([] { engine::Log::Info("@@@@@@@@@ ShowTixianWin Back"); });
}

}  // namespace Kesh::HongbaoStarter
