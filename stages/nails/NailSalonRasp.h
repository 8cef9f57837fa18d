#pragma once
// The salon's nail file, a one-use hand-held tool: dragged onto the customer's hand and held there for
// Game.ObjectDraggings.CollisionDelay seconds, it moves to the first of the hand's three file poses in
// 0.25 s and files in each pose with four strokes of ShakeTween.Duration, 0.15 s between poses, turns
// back in 0.15 s, goes home, and DelayAfterRasp seconds later reports that the filing is done.
#include <functional>

#include "engine/core/Event.h"
#include "stages/nails/NailSalonTool.h"

class NailSalonRasp final : public NailSalonTool {
public:
    static constexpr float MoveToPoseSeconds = 0.25f;
    static constexpr float BetweenPosesSeconds = 0.15f;
    static constexpr int StrokesPerPose = 4;

    static inline engine::Event<> OnRaspUseStarted;
    static inline engine::Event<> OnRaspUseCompleted;

    // Commands
    void StartToClean(engine::Collider& other) override;
    void ShakeTwen(engine::Collider& other);
    void SecondPosClean(engine::Collider& other);
    void ThirdPosClean(engine::Collider& other);

protected:
    void RaiseUseCompleted() override { OnRaspUseCompleted.Raise(); }

private:
    void Strokes(engine::Collider& other, int pose, std::function<void(NailSalonRasp&, engine::Collider&)> then);
};
