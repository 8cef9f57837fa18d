/*
 * Creates a tip from its template, puts it above the other canvases and runs its life as one
 * routine: wait, rise and fade, destroy. The routine advances only through the runner passes made
 * in Update and LateUpdate.
 */
#include "shell/hongbaoui/HongbaoFloatTips.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "shell/hongbaoui/HongbaoUIs.h"

namespace Kesh::HongbaoStarter {

HongbaoFloatTips* HongbaoFloatTips::Show(const std::string& msg, float delayHideSeconds) {
    engine::Node* node = engine::Templates::Instantiate(TemplateName);
    auto* tip = node ? node->GetComponent<HongbaoFloatTips>() : nullptr;
    if (!tip) {
        engine::Log::Error(std::string("@@@@@@@@@ no float tip in the template ") + TemplateName + ": " + msg);
        // The object was already created, so it is destroyed here rather than left in the scene
        // without an owner.
        if (node) engine::Engine::Destroy(node);
        return nullptr;
    }
    tip->ShowMsg(msg, delayHideSeconds);
    return tip;
}

void HongbaoFloatTips::Awake() {
    GetNode()->SetAsLastSibling();
    const int highest = HongbaoUIs::HighestSortingOrder(GetNode(), HongbaoUIs::sortingOrder);
    const int cap = HongbaoUIs::MAX_CANVAS_SORT_ORDER_tips;
    // With a highest order of 10 the mask gets 11 and the message canvas 12, so the text lies over
    // its mask. Near the cap both can end on the same order.
    if (auto* m = mask.Get()) m->SetSortingOrder(std::min(highest + 1, cap));
    if (auto* c = canvas.Get()) c->SetSortingOrder(std::min(highest + 2, cap));
}

void HongbaoFloatTips::ShowMsg(const std::string& msg, float delayHideSeconds) {
    if (auto* g = canvasGroup.Get()) g->SetAlphaValue(1);
    if (auto* g = canvasGroupMask.Get()) g->SetAlphaValue(1);
    if (auto* label = txtMsg.Get()) label->SetText(msg);
    // The earlier routine must stop first, or it would destroy the tip while the new message is
    // still showing.
    if (hiding) runner.Stop(hiding);
    hiding = runner.Start(DelayHide(delayHideSeconds), "HongbaoFloatTips.DelayHide");
}

TaskRoutine HongbaoFloatTips::DelayHide(float seconds) {
    co_yield Wait::Realtime(seconds);
    auto* label = txtMsg.Get();
    auto* rect = label ? engine::RectTransform::Of(label->GetNode()) : nullptr;
    // The target is fixed once, when the delay ends. Without a label there is no rise, but the
    // fade and the destruction still take place.
    const glm::vec2 target = rect ? rect->AnchoredPosition() + glm::vec2(0, FloatDistance) : glm::vec2(0);
    // 100 units in 0.5 s is 200 units per second, so a 0.02 s frame moves the label 4 units.
    const float speed = FloatDistance / FloatSeconds;
    float t = 0;
    while (t < FloatSeconds) {
        const float dt = engine::Time::unscaledDeltaTime;
        if (rect) {
            const glm::vec2 at = rect->AnchoredPosition();
            const glm::vec2 to = target - at;
            const float left = glm::length(to);
            const float step = speed * dt;
            rect->SetAnchoredPosition(left <= step || left == 0 ? target : at + to / left * step);
        }
        // t does not yet hold this frame's time, so the first pass keeps alpha at 1; at t = 0.25
        // it is 0.5.
        const float alpha = 1 - std::min(t / FloatSeconds, 1.0f);
        if (auto* g = canvasGroup.Get()) g->SetAlphaValue(alpha);
        if (auto* g = canvasGroupMask.Get()) g->SetAlphaValue(alpha);
        co_yield Wait::NextFrame();
        t += engine::Time::unscaledDeltaTime;
    }
    engine::Engine::Destroy(GetNode());
}

}  // namespace Kesh::HongbaoStarter
