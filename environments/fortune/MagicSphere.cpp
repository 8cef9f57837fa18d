/*
 * Passes the tap to the base, starts the particles, then raises OnMagicSphere.
 */
#include "environments/fortune/MagicSphere.h"

void MagicSphere::OnPointerDown(engine::PointerEventData& data) {
    TapInteraction::OnPointerDown(data);
    if (auto* particles = _magicParticles.Get()) particles->Play();
    OnMagicSphere.Raise();
}
