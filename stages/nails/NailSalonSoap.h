#pragma once
// The salon's soap, a one-use hand-held tool: fetched by the right hand and dragged onto the customer's
// hand, after Game.ObjectDraggings.CollisionDelay seconds on it the soap moves there and scrubs by itself
// (2 x ShakeTween.Duration x ShakeLoopAmount seconds), goes home, and DelayAfterRasp seconds later
// reports that the washing is done. A used soap ignores taps.
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Event.h"
#include "stages/hands/HandDraggableObject.h"

class NailSalonSoap final : public HandDraggableObject {
public:
    static constexpr float MoveToHandSeconds = 0.25f;

    static inline engine::Event<> OnSoapCleaningStarted;
    static inline engine::Event<> OnSoapCleaningCompleted;

    // Scene wiring
    engine::Handle<engine::Collider> _secondaryCollider;
    engine::Handle<engine::ParticleSystem> _bubbles;
    engine::Handle<engine::Node> _tutorialHand;

    // Queries
    bool IsUsed() const { return _isSoapUsed; }

    // Commands
    void StartToClean(engine::Collider& other);
    void ShakeTwen(engine::Collider& other);

protected:
    void OnEnable() override;
    void OnResetted(bool isHandRelease) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void PullUp() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    engine::Tween DelayedCollision;
    bool _isSoapUsed = false;
};
