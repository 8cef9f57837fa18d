/*
 * Lends the camera to a zone and takes it back; OnEnable must record the original follow target
 * before the first focus, because DisableFocusCam restores exactly that.
 */
#include "environments/EnvironmentFocusCamera.h"

#include "environments/EnvironmentBase.h"

void EnvironmentFocusCamera::OnEnable() {
    if (auto* cam = VCam.Get()) dummyTarget = cam->Follow();
}

void EnvironmentFocusCamera::FocusToZone(engine::Node* target) {
    EnvironmentBase::OnFocused.Raise();
    if (auto* cam = VCam.Get()) {
        cam->SetFollow(target);
        cam->SetEnabled(true);
    }
}

void EnvironmentFocusCamera::DisableFocusCam() {
    if (auto* cam = VCam.Get()) {
        cam->SetFollow(dummyTarget.Get());
        cam->SetEnabled(false);
    }
}
