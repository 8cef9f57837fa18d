#pragma once
// The salon's nail file, a one-use hand-held tool: dragged onto the customer's hand and held there for
// Game.ObjectDraggings.CollisionDelay seconds, it moves to the first of the hand's three file poses in
// 0.25 s and files in each pose with four strokes of ShakeTween.Duration, 0.15 s between poses, turns
// back in 0.15 s, goes home, and DelayAfterRasp seconds later reports that the filing is done.
#include "engine/core/Event.h"
#include "stages/hands/HandDraggableObject.h"

class NailSalonRasp final : public HandDraggableObject {
public:
    static constexpr float MoveToPoseSeconds = 0.25f;
    static constexpr float BetweenPosesSeconds = 0.15f;
    static constexpr int StrokesPerPose = 4;

    static inline engine::Event<> OnRaspUseStarted;
    static inline engine::Event<> OnRaspUseCompleted;

    // Scene wiring
    engine::Handle<engine::Collider> _secondaryCollider;
    engine::Handle<engine::Node> _tutorialHand;

    // Queries
    bool IsUsed() const { return _isRaspUsed; }

    // Commands
    void StartToClean(engine::Collider& other);
    void ShakeTwen(engine::Collider& other);
    void SecondPosClean(engine::Collider& other);
    void ThirdPosClean(engine::Collider& other);

protected:
    void OnEnable() override;
    void OnResetted(bool isHandRelease) override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void PullUp() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void Strokes(engine::Collider& other, int pose, std::function<void(NailSalonRasp&, engine::Collider&)> then);

    engine::Tween DelayedCollision;
    bool _isRaspUsed = false;
};
