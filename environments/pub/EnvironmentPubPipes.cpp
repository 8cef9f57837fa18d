/*
 * Connects the glass's shake event directly to the zone's ActivateInteractions while enabled;
 * assigning an empty subscription ends the link.
 */
#include "environments/pub/EnvironmentPubPipes.h"

#include "engine/core/Bind.h"
#include "environments/pub/EnvironmentPubGlass.h"

void EnvironmentPubPipes::OnEnable() {
    TapInteractionZone::OnEnable();
    shaked =
        EnvironmentPubGlass::OnGlassShaked.Subscribe(engine::Bind(this, &EnvironmentPubPipes::ActivateInteractions));
}

void EnvironmentPubPipes::OnDisable() {
    shaked = {};
    TapInteractionZone::OnDisable();
}
