/*
 * Drives the shoot as a chain in which each step starts the next: arming starts the patrol, a
 * finished move begins another, a tap stops it and raises the flash, and the flash's answer swaps
 * the square for the photo and runs the likes. The two tweens and the flash subscription are
 * members so that disabling can end them at whichever step the shoot has reached.
 */
#include "environments/photo/PhotoInteraction.h"

#include <cmath>

#include "engine/core/Bind.h"
#include "engine/core/common/Log.h"
#include "engine/tween/TweenManager.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/helpers/BraloExtensions.h"

using engine::Handle;
using engine::Tween;

void PhotoInteraction::OnEnable() {
    TapInteraction::OnEnable();
    if (auto* square = _recSquare.Get()) square->SetActive(false);
}

void PhotoInteraction::OnDisable() {
    flashAppeared = {};
    patrol.Kill();
    likes.Kill();
    TapInteraction::OnDisable();
}

void PhotoInteraction::ActivateInteraction() {
    TapInteraction::ActivateInteraction();
    engine::Node* square = _recSquare.Get();
    if (!square) return;
    BraloExtensions::ScaleUp(square);
    if (_targetPositions.empty()) {
        engine::Log::Error("[PhotoInteraction] no patrol points: the square stays where it is");
        return;
    }
    PatrolStep();
}

void PhotoInteraction::PatrolStep() {
    engine::Node* square = _recSquare.Get();
    if (!square || _targetPositions.empty()) return;
    // Incremented before use: with three targets a fresh patrol visits 1, 2, 0, 1; the modulo
    // wraps the growing index.
    ++_positionIndex;
    engine::Node* target = _targetPositions[static_cast<size_t>(_positionIndex) % _targetPositions.size()].Get();
    // A missing target ends the patrol here, as the next step is started by a finished move.
    if (!target) return;
    // The wait is the move's own delay, so stopping the square's tweens stops a pending step too.
    patrol = Tween::MoveTo(square, target->Position(), _recMoveTween.Tween.Duration)
                 .SetEase(_recMoveTween.Tween.Ease)
                 .SetDelay(_recMoveTween.Delay)
                 .OnComplete(engine::Bind(this, &PhotoInteraction::PatrolStep));
}

void PhotoInteraction::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    if (auto* square = _recSquare.Get()) engine::TweenManager::KillTarget(square);
    // Subscribed before the flash is raised, so an answer that comes during the raise is not
    // missed.
    flashAppeared =
        TransitionController::OnFlashAppeared.Subscribe(engine::Bind(this, &PhotoInteraction::FlashAppeared));
    TransitionController::OnFlash.Raise();
}

void PhotoInteraction::FlashAppeared() {
    // One answer per tap: a later flash must not restart the count.
    flashAppeared = {};
    engine::Node* square = _recSquare.Get();
    engine::Node* camera = _photoCamera.Get();
    if (camera && square) {
        glm::vec3 at = square->Position();
        camera->SetPosition({at.x, camera->Position().y, at.z});
    }
    if (square) square->SetActive(false);
    if (camera) camera->SetActive(true);
    if (auto* photo = _photoRenderer.Get()) photo->SetActive(true);
    Handle<engine::Text> label = _likeCount;
    auto show = [label](float value) {
        // Rounded to the nearest whole number: 249.6 shows 250.
        if (label) label->SetText(std::to_string(static_cast<int>(std::lround(value))));
    };
    show(0);
    likes = Tween::Float(0, Likes, LikesSeconds, show)
                .SetEase(engine::TweenManager::DefaultEase())
                .OnComplete([] { OnPhotoCaptured.Raise(); })
                .SetTarget(this);
}
