/*
 * Slides a page of swatches between two wired positions and switches the swatches' colliders with
 * it. _isOpen flips at once, not when the slide ends, so a repeated Open or Close does nothing.
 */
#include "stages/makeup/GlitterPageController.h"

#include "engine/tween/Tween.h"
#include "stages/makeup/MakeupServices.h"
#include "stages/makeup/StageMakeup.h"

using engine::Tween;

void GlitterPageController::OnPointerDown(engine::PointerEventData&) {
    // Only presses are held to the eyeshadow substage; Close called directly still works after the
    // substage has changed.
    if (!_stageMakeup || _stageMakeup->ActiveSubstage() != StageMakeup::eSubstages::Eyeshadow) return;
    if (_isOpen)
        Close();
    else
        Open();
}

void GlitterPageController::Open() {
    if (_isOpen) return;
    _isOpen = true;
    const DefaultTween& appear = MakeupServices::Tweens().DefaultAppearTween;
    // A missing position skips only the slide: the page still counts as open and its swatches go
    // on.
    if (_pageTargetPos)
        Tween::LocalMoveTo(GetNode(), _pageTargetPos->LocalPosition(), appear.Duration).SetEase(appear.Ease);
    for (auto& swatch : _colorHolders)
        if (swatch) swatch->SetEnabled(true);
}

void GlitterPageController::Close() {
    if (!_isOpen) return;
    for (auto& swatch : _colorHolders)
        if (swatch) swatch->SetEnabled(false);
    _isOpen = false;
    const DefaultTween& disappear = MakeupServices::Tweens().DefaultDisppearTween;
    if (_pageInitialPos)
        Tween::LocalMoveTo(GetNode(), _pageInitialPos->LocalPosition(), disappear.Duration).SetEase(disappear.Ease);
}
