/*
 * A tap that finds the machine unarmed does nothing; an armed one sprays, raises OnFoamPlayed and
 * restarts the pictures' fade, which OnDisable kills.
 */
#include "environments/foamparty/FoamPartyFoamMachine.h"

void FoamPartyFoamMachine::OnDisable() {
    fade.Kill();
    TapInteraction::OnDisable();
}

void FoamPartyFoamMachine::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed()) return;
    TapInteraction::OnPointerDown(data);
    for (auto& foam : _foams)
        if (auto* system = foam.Get()) system->Play();
    OnFoamPlayed.Raise();
    // A fade left from an earlier tap is killed before its handle is replaced.
    fade.Kill();
    fade = engine::Sequence::Create();
    for (auto& sprite : _foamSprites)
        if (sprite) fade.Insert(SpritesDelay, engine::Tween::FadeTo(sprite, 1, SpritesFade));
    fade.SetTarget(this);
}
