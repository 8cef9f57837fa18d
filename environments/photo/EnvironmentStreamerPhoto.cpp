/*
 * Keeps a subscription to the photo's captured event from enable to disable; each event raised
 * meanwhile starts the base's delayed next button.
 */
#include "environments/photo/EnvironmentStreamerPhoto.h"

#include "engine/core/Bind.h"
#include "environments/photo/PhotoInteraction.h"

void EnvironmentStreamerPhoto::OnEnable() {
    EnvironmentBase::OnEnable();
    photoCaptured = PhotoInteraction::OnPhotoCaptured.Subscribe(
        engine::Bind(this, &EnvironmentStreamerPhoto::ActivateNextButtonAutoDelay));
}

void EnvironmentStreamerPhoto::OnDisable() {
    photoCaptured = {};
    EnvironmentBase::OnDisable();
}
