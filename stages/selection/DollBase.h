#pragma once
// Base of the selectable figures (the selection dolls, and the boy and girl of their own selections).
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"

class ClothPiece;

class DollBase : public engine::Behaviour {
public:
    // Scene wiring
    engine::Handle<engine::Collider> SelfCollider;  // the tap area
    engine::Handle<engine::SpriteRenderer> Doll;    // the figure
    engine::Handle<engine::Node> Base;              // the pieces are placed under it
    engine::Handle<engine::Node> HandSelectionPos;  // where the hand taps
    engine::Handle<ClothPiece> DefaultHair;         // the figure's own hair piece, optional

    virtual void BackgroundPulled() {}  // the paper behind the figure has been pulled away
    void DeactivateCollider() {
        if (auto* c = SelfCollider.Get()) c->SetEnabled(false);
    }
};
