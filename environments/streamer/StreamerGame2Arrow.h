#pragma once
// One fired arrow of the arrow game: its body scales in when it is made, and a trigger contact of any of
// its colliders with one tagged "Block" (not its own) ends the game. Its node carries a kinematic Rigidbody so that the
// tip's trigger pairs are found; the shaft (tagged "Block") is what a later arrow must not touch.
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class StreamerGame2Arrow final : public engine::Behaviour {
public:
    static constexpr float BodyScaleIn = 0.1f;

    // Template data
    engine::Handle<engine::Node> _body;

    // Commands
    void ScaleDownAndDestroy();  // stops blocking at once, then shrinks and goes

    // Queries
    bool IsRemoving() const { return removing; }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool removing = false;
};
