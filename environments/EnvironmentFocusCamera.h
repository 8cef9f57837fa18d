#pragma once
// The focus camera of an environment (its "VCam" child): FocusToZone makes it follow a zone and switches
// it on, so the view blends there; DisableFocusCam gives it back its own target and switches it off.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/VirtualCamera.h"

class EnvironmentFocusCamera final : public engine::Behaviour {
public:
    engine::Handle<engine::VirtualCamera> VCam;  // scene wiring; off until a focus

    bool IsFocused() const { return VCam && VCam->Enabled(); }
    void FocusToZone(engine::Node* target);  // raises EnvironmentBase::OnFocused
    void DisableFocusCam();

protected:
    void OnEnable() override;  // remembers the camera's own follow target

private:
    engine::Handle<engine::Node> dummyTarget;
};
