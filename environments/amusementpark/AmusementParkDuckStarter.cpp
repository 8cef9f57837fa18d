/*
 * Turns one tap into the start of the game: the base class handles the press first, then the
 * tipping tween leads to StartDuckGame.
 */
#include "environments/amusementpark/AmusementParkDuckStarter.h"

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"

using engine::Handle;
using engine::Node;

void AmusementParkDuckStarter::OnPointerDown(engine::PointerEventData& data) {
    if (!IsArmed() || tapped) return;
    // Set at once because tipping takes 0.25 s, in which another tap would start the game twice.
    tapped = true;
    TapInteraction::OnPointerDown(data);
    auto start = engine::Bind(this, &AmusementParkDuckStarter::StartDuckGame);
    Node* target = _targetDuck.Get();
    Node* tipped = target && target->ChildCount() > 0 ? target->Child(0) : nullptr;
    // With nothing to tip, the game starts immediately instead of waiting for a tween.
    if (!tipped) {
        start();
        return;
    }
    engine::Tween::LocalRotateTo(tipped, glm::vec3(0, 0, -90), TipSeconds).SetTarget(this).OnComplete(start);
}

void AmusementParkDuckStarter::StartDuckGame() {
    started = true;
    OnDuckGameStarted.Raise();
    for (auto& duck : _ducks) engine::Engine::Destroy(duck);
    _ducks.clear();
}
