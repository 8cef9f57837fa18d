/*
 * Gives a swatch its two colours from the shared makeup data and switches its collider, with
 * InitColors choosing the entry and Init opening an unlocked swatch to touch.
 */
#include "stages/makeup/swatches/EyeshadowController.h"

#include "engine/core/common/Log.h"
#include "stages/makeup/MakeupServices.h"

void EyeshadowController::InitColors(int index) {
    const auto& list = MakeupServices::Data().EyeshadowColors;
    // With 6 entries, 0 to 5 pass; -1 or 6 returns before anything is written, so index, data and
    // pictures stay matched.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        engine::Log::Warning("[EyeshadowController] no EyeshadowColors entry " + std::to_string(index));
        return;
    }
    _index = index;
    _eyeshadowData = list[static_cast<size_t>(index)];
    if (_backgroundImage) _backgroundImage->SetColor(_eyeshadowData.MainColor);
    if (_heartImage) _heartImage->SetColor(_eyeshadowData.SecondaryColor);
}

void EyeshadowController::Init(int, bool isLocked) {
    // A locked swatch keeps the collider state it had; the scale goes to 1 either way.
    if (!isLocked) ActivateCollider();
    GetNode()->SetLocalScale(glm::vec3(1));
}

void EyeshadowController::Punch() { MakeupServices::Punch(GetNode()); }

void EyeshadowController::ActivateCollider() {
    if (_selfCollider) _selfCollider->SetEnabled(true);
}

void EyeshadowController::DeactivateCollider() {
    if (_selfCollider) _selfCollider->SetEnabled(false);
}
