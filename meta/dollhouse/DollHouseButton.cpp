/*
 * Shows the dollhouse button after a delay, announces new rooms with an indicator, popup and
 * darkened mask, and raises OnDollHouseButton on an accepted tap. OnEnable hides everything and
 * subscribes to the events that drive it; two of them lead through ShowLater to Show, which wires
 * the tap. The popup runs on separate timers for appearing and closing, and ClosePopups is the
 * shared way out for the timer, a tap and a level start. OnDisable drops the listeners and the
 * stored tweens.
 */
#include "meta/dollhouse/DollHouseButton.h"

#include "engine/core/Bind.h"
#include "engine/tween/CallAfter.h"
#include "engine/tween/shapes/Ease.h"
#include "framework/config/GameConfig.h"
#include "framework/managers/GameManagerBase.h"
#include "levelflow/helpers/BraloExtensions.h"
#include "levelflow/level/LevelManager.h"
#include "meta/DiaryController.h"
#include "meta/dollhouse/DollhouseManager.h"
#include "shell/ad/AD.h"

using engine::Handle;
using engine::Tween;

namespace {

const DollHouseVariablesEditor* Vars() {
    auto* config = TulvoSDK::GameConfig::Instance();
    return config ? &config->DollHouse : nullptr;
}

}  // namespace

void DollHouseButton::OnEnable() {
    if (auto* button = _selfButton.Get()) button->GetNode()->SetActive(false);
    if (auto* popup = _newRoomPopup.Get()) popup->SetActive(false);
    if (auto* indicator = _newRoomIndicator.Get()) indicator->SetActive(false);
    if (auto* mask = _backgroundMask.Get()) mask->SetColor(BraloExtensions::SetAlpha(mask->GetColor(), 0));
    Handle<DollHouseButton> self(this);
    listeners.clear();
    listeners.push_back(DiaryController::OnDiaryInitCompleted.Subscribe([self] {
        auto* vars = Vars();
        // With a configured delay of 2 s the button comes after 1.8 s; without a config it is
        // asked for with no delay.
        if (self) self->ShowLater(ShowShare * (vars ? vars->DelayToDollHouseButton : 0));
    }));
    listeners.push_back(DollHouseToDiaryButtonEvents::OnDollHouseToHomeButton.Subscribe([self] {
        auto* vars = Vars();
        if (self) self->ShowLater(vars ? vars->DelayToReactivateRooms : 0);
    }));
    listeners.push_back(
        DollhouseManager::OnHasRoomToUnlock.Subscribe(engine::Bind(self, &DollHouseButton::OnHasRoomToUnlock)));
    // The button sits on the screen, not in the book, so it leaves with the diary when a level starts.
    listeners.push_back(TulvoSDK::GameManagerBase::OnLevelStarted.Subscribe([self] {
        if (!self) return;
        // Stops a pending show first, or the button would come back during the level.
        self->showLater.Kill();
        self->_closeTween.Kill();
        self->ClosePopups();
        if (auto* button = self->_selfButton.Get()) button->GetNode()->SetActive(false);
    }));
}

void DollHouseButton::OnDisable() {
    listeners.clear();
    showLater.Kill();
    _closeTween.Kill();
    popupAgain.Kill();
    maskFade.Kill();
}

void DollHouseButton::ShowLater(float seconds) {
    // One show is pending at a time: a newer request replaces the older one and its delay.
    showLater.Kill();
    showLater = engine::CallAfter(*this, seconds, [](DollHouseButton& button) { button.Show(); });
}

void DollHouseButton::Show() {
    auto* manager = DollhouseManager::Instance();
    // The indicator goes only when the manager confirms that no room is waiting; without a manager
    // it stays as it was.
    if (manager && manager->RoomsToUnlock().empty())
        if (auto* indicator = _newRoomIndicator.Get()) indicator->SetActive(false);
    auto* button = _selfButton.Get();
    if (!button) return;
    button->GetNode()->SetActive(true);
    button->ResetState();
    button->Setup(engine::Bind(this, &DollHouseButton::OnTap));
}

void DollHouseButton::OnHasRoomToUnlock(bool withPopup) {
    if (auto* indicator = _newRoomIndicator.Get()) indicator->SetActive(true);
    if (!withPopup) return;
    auto* vars = Vars();
    float fade = vars ? vars->BackgroundFadeTween.Tween.Duration : 0;
    float delay = vars ? vars->BackgroundFadeTween.Delay : 0;
    maskFade.Kill();
    if (auto* mask = _backgroundMask.Get()) {
        mask->GetNode()->SetActive(true);
        maskFade = Tween::FadeTo(Handle<engine::Image>(mask), MaskAlpha, fade);
        if (vars) maskFade.SetEase(vars->BackgroundFadeTween.Tween.Ease);
    }
    Handle<engine::Node> popup = _newRoomPopup;
    if (auto* p = popup.Get()) BraloExtensions::ScaleUp(p);
    popupAgain.Kill();
    // The timer holds a handle to the popup, not this object, and is kept in popupAgain so that
    // ClosePopups can cancel it.
    popupAgain = Tween::DelayedCall(delay, [popup] {
        if (auto* p = popup.Get()) p->SetActive(true);
    });
    // Counted from now, so the fade delay is added: with a delay of 0.5 and a popup time of 2, the
    // popup is activated at 0.5 s and closes at 2.5 s.
    _closeTween.Kill();
    _closeTween = Tween::DelayedCall((vars ? vars->DelayNewRoomPopup : 0) + delay,
                                     engine::Bind(this, &DollHouseButton::ClosePopups));
}

void DollHouseButton::ClosePopups() {
    // A close during the delay must cancel the waiting activation, or the popup would turn active
    // again afterwards.
    popupAgain.Kill();
    auto* vars = Vars();
    Handle<engine::Image> mask = _backgroundMask;
    float fade = vars ? vars->BackgroundFadeTween.Tween.Duration : 0;
    // Captures the mask handle and the duration instead of this, so it can serve as ScaleDown's
    // callback without needing the button object. With no popup up there is nothing to shrink and
    // it runs directly.
    auto fadeMask = [mask, fade] {
        if (mask) Tween::FadeTo(mask, 0, fade);
    };
    auto* popup = _newRoomPopup.Get();
    if (popup && popup->ActiveSelf())
        BraloExtensions::ScaleDown(popup, fadeMask);
    else
        fadeMask();
}

void DollHouseButton::OnTap() {
    auto* level = LevelManager::Instance();
    if (level && (level->IsSettingsOpen || level->IsDiaryLock)) return;
    Kesh::AD::CloseHutui();
    // The tap closes the popup itself, so the timed close is dropped and does not run a second
    // time.
    _closeTween.Kill();
    ClosePopups();
    if (auto* button = _selfButton.Get()) button->GetNode()->SetActive(false);
    OnDollHouseButton.Raise();
}
