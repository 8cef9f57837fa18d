#include "environments/photo/EnvironmentStreamerPhoto.h"

#include "environments/photo/PhotoInteraction.h"

void EnvironmentStreamerPhoto::OnEnable() {
    EnvironmentBase::OnEnable();
    photoCaptured =
        PhotoInteraction::OnPhotoCaptured.Subscribe([self = engine::Handle<EnvironmentStreamerPhoto>(this)] {
            if (self) self->ActivateNextButtonAutoDelay();
        });
}

void EnvironmentStreamerPhoto::OnDisable() {
    photoCaptured = {};
    EnvironmentBase::OnDisable();
}
