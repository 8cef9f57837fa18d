/*
 * Builds the move, press, release and callback of one hint stop as a single sequence and returns
 * it, leaving the caller to keep or stop it.
 */
#include "environments/HintPressVisit.h"

#include "engine/tween/Tween.h"

namespace {

constexpr float Depth = 0.25f;  // the hand stops this far in front of the target
constexpr float MoveSeconds = 0.25f;
constexpr float PressScale = 0.75f;
constexpr float PressSeconds = 0.35f;
constexpr float PauseSeconds = 0.2f;

}  // namespace

engine::Sequence HintPressVisit(const engine::Handle<engine::Node>& hand, const engine::Node& target,
                                std::function<void()> next) {
    using engine::Tween;
    // The target's local position is read once, here, so a target that moves later is not
    // followed. It is also applied as the hand's local position, so both need parents with the
    // same space.
    return engine::Sequence::Create()
        .Append(Tween::LocalMoveTo(hand, target.LocalPosition() + glm::vec3(0, 0, -Depth), MoveSeconds))
        .Append(Tween::ScaleTo(hand, PressScale, PressSeconds).SetEase(engine::Ease::OutSine))
        .AppendInterval(PauseSeconds)
        .Append(Tween::ScaleTo(hand, 1.0f, PressSeconds).SetEase(engine::Ease::OutSine))
        .AppendInterval(PauseSeconds)
        .AppendCallback(std::move(next));
}
