/*
 * Keeps each editor tab's colours and raised position in step with one shared selection.
 * OnTabChanged is static: OnSelfButton raises it with an index, and each enabled tab compares that
 * with its own, so the old tab lowers itself and nobody has to remember it. Init must give a tab
 * its index and purchased state before those comparisons mean anything. ApplyColors and Lift then
 * turn the state into visuals.
 */
#include "meta/dollhouse/DollHouseItemTab.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "framework/config/GameConfig.h"
#include "meta/dollhouse/DollhouseUnlockable.h"
#include "shell/ad/AD.h"

using engine::Handle;
using engine::Tween;

void DollHouseItemTab::OnEnable() {
    tabChanged = OnTabChanged.Subscribe([self = Handle<DollHouseItemTab>(this)](int j) {
        if (!self) return;
        self->_isSelected = j == self->_index;
        self->ApplyColors();
        self->Lift(self->_isSelected, self->_isSelected ? 26.0f : 11.0f);
    });
}

void DollHouseItemTab::OnDisable() { tabChanged = {}; }

void DollHouseItemTab::OnSelfButton(int index, bool initEnter) {
    OnTabChanged.Raise(index);
    // Selection made by code passes initEnter as true and so brings no interstitial.
    if (!initEnter) Kesh::AD::OpenPlaque("activity_fail");
}

void DollHouseItemTab::Init(int index, eRooms room, bool purchased) {
    _index = index;
    _roomType = room;
    _isPurchased = purchased;
    if (auto* button = _selfButton.Get()) {
        button->ResetState();
        button->Setup([index] { OnSelfButton(index, false); });
    }
    if (const auto* data = DollhouseUnlockable::Config(room, index))
        if (auto* icon = _icon.Get()) icon->SetSprite(data->ItemMarketIcon);
    // The first tab starts selected without raising the event, so listeners are not told of it
    // from here.
    _isSelected = index == 0;
    ApplyColors();
    Lift(_isSelected, _isSelected ? 18.0f : 11.0f);
}

void DollHouseItemTab::SetPurchased() {
    _isPurchased = true;
    ApplyColors();
}

void DollHouseItemTab::ApplyColors() {
    auto* config = TulvoSDK::GameConfig::Instance();
    if (!config) return;
    const auto& vars = config->DollHouse;
    // The order must match ColorSetIndex: an unselected, unpurchased tab gives 2 + 1 = 3, the last
    // entry.
    const TabColorSet* sets[] = {&vars.TabActivePurchasedColor, &vars.TabActiveNotPurchasedColor,
                                 &vars.TabDectivePurchasedColor, &vars.TabDeactiveNotPurchasedColor};
    const auto* set = sets[ColorSetIndex(_isSelected, _isPurchased)];
    if (auto* outer = _outerBackground.Get()) outer->SetColor(set->OuterColor);
    if (auto* inner = _innerBackground.Get()) inner->SetColor(set->InnerColor);
}

void DollHouseItemTab::Lift(bool selected, float iconAnchor) {
    auto* config = TulvoSDK::GameConfig::Instance();
    const auto& tween = selected ? config->Tweens.DefaultAppearTween : config->Tweens.DefaultDisppearTween;
    auto* rect = _rect.Get();
    auto* icon = _icon.Get();
    // Stops a move still running on this rect, found through the target that anchorTo sets;
    // otherwise two quick tab changes would pull it both ways.
    if (rect) engine::TweenManager::KillTarget(rect);
    if (icon) engine::TweenManager::KillTarget(icon->GetNode());
    auto anchorTo = [&tween](engine::RectTransform* target, float y) {
        Handle<engine::RectTransform> h(target);
        // Starts from the present height, so a tab stopped at 13 on its way to 26 goes down from
        // 13 without a jump.
        float from = target->AnchoredPosition().y;
        Tween::Float(from, y, tween.Duration,
                     [h](float v) {
                         // The x is read again at each step, so the tween changes only the height.
                         if (h) h->SetAnchoredPosition({h->AnchoredPosition().x, v});
                     })
            .SetEase(tween.Ease)
            .SetTarget(target);
    };
    if (rect) anchorTo(rect, selected ? 26.0f : 0.0f);
    if (icon) {
        Tween::ScaleTo(Handle<engine::Node>(icon->GetNode()), selected ? 1.4f : 1.0f, tween.Duration)
            .SetEase(tween.Ease);
        if (auto* iconRect = engine::RectTransform::Of(icon->GetNode())) anchorTo(iconRect, iconAnchor);
    }
}
