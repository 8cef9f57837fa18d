#pragma once
// The hand that reaches out of the door, armed by its environment, with a second tap: the first tap
// lets the doll step up (OnFirstTap: the house closes its bubble, enables the doll's animator and
// zooms in); the second makes her take the candy and, 0.1 s later, the hand's sprites come 50 orders
// forward and it grabs. The grab clip's "OnHandGrabbed" event pops the startled words and raises
// OnGrabbed.
#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "environments/TapInteraction.h"

class EnvironmentHalloweenHand final : public TapInteraction, public engine::AnimationEventReceiver {
public:
    static inline engine::Event<> OnFirstTap;  // the doll may step up
    static inline engine::Event<> OnGrabbed;   // the grab clip has reached the doll

    static constexpr float GrabDelay = 0.1f;  // seconds from the second tap to the grab
    static constexpr int OrderRaise = 50;     // the hand's sprites in front of the doll
    static constexpr float StartledHold = 0.5f;

    // Template data
    engine::Handle<engine::Animator> _selfAnimator;
    engine::Handle<engine::Node> _dollTargetPos;         // unused
    engine::Handle<engine::Animator> _dollMoveAnimator;  // the doll's, off until the first tap
    std::vector<engine::Handle<engine::SpriteRenderer>> _spriteRenderers;
    std::vector<engine::Handle<engine::Node>> _omgTexts;

    void OnHandGrabbed();  // the grab clip's event

protected:
    void Awake() override;  // registers "OnHandGrabbed"
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Grab();
};
