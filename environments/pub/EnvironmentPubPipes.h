#pragma once
// The straws' zone beside the pub's glass: it arms its straws when the glass has been shaken; the zone
// itself is never tapped (ManualActivate, and nothing opens it).
#include "engine/core/Event.h"
#include "environments/TapInteractionZone.h"

class EnvironmentPubPipes final : public TapInteractionZone {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Subscription shaked;
};
