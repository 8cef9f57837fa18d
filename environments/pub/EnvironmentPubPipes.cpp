#include "environments/pub/EnvironmentPubPipes.h"

#include "environments/pub/EnvironmentPubGlass.h"

void EnvironmentPubPipes::OnEnable() {
    TapInteractionZone::OnEnable();
    engine::Handle<EnvironmentPubPipes> self(this);
    shaked = EnvironmentPubGlass::OnGlassShaked.Subscribe([self] {
        if (self) self->ActivateInteractions();
    });
}

void EnvironmentPubPipes::OnDisable() {
    shaked = {};
    TapInteractionZone::OnDisable();
}
