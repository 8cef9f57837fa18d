#pragma once
// The photo shoots' camera: once armed, a frame square patrols the scene from target to target; a tap
// freezes it where it is (its pending delay included) and fires the full-screen flash. At the flash's
// peak the photo camera takes the square's place (x and z; its own height kept), the photo shows and
// the likes count from 0 to 500 in 4 s in whole numbers; then OnPhotoCaptured.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "engine/ui/graphics/Text.h"
#include "environments/TapInteraction.h"
#include "framework/motion/DefaultTween.h"

class PhotoInteraction final : public TapInteraction {
public:
    static inline engine::Event<> OnPhotoCaptured;  // the likes have reached 500

    static constexpr float Likes = 500;
    static constexpr float LikesSeconds = 4;

    // Template data
    engine::Handle<engine::Node> _recSquare;                     // the frame square
    std::vector<engine::Handle<engine::Node>> _targetPositions;  // patrolled in turn
    DefaultTweenDelay _recMoveTween;                             // each step: wait Delay, then move
    engine::Handle<engine::Node> _photoCamera;                   // draws the photo
    engine::Handle<engine::Node> _photoRenderer;                 // shows it
    engine::Handle<engine::Text> _likeCount;

    // State
    int _positionIndex = 0;  // patrol steps begun; a fresh patrol goes to target 1 first

    // Queries
    bool IsPatrolling() const { return patrol.IsActive(); }
    bool IsCounting() const { return likes.IsActive(); }  // the likes run up

    void ActivateInteraction() override;  // after the base arming: the square grows in and patrols

protected:
    void OnEnable() override;  // the square hides
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void PatrolStep();
    void FlashAppeared();

    engine::Tween patrol;
    engine::Tween likes;
    engine::Subscription flashAppeared;
};
