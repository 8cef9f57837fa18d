#pragma once
// The summer's swim ring: a tap makes it hop into the water slot; once it has landed the doll moves
// into it, rides it under the mover's object, and the ring reports OnJumpedToRing as it starts to
// float away with her.
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "environments/TapInteraction.h"
#include "framework/motion/Mover.h"

class RingController final : public TapInteraction {
public:
    static inline engine::Event<> OnJumpedToRing;  // the doll sits in the ring; the ring starts floating

    static constexpr float BoardDelay = 0.75f;    // seconds from the landing to the doll's move
    static constexpr float BoardSeconds = 0.75f;  // the doll's move into the ring

    // Template data
    engine::Handle<engine::Node> _dollPos;   // where the doll sits in the ring
    engine::Handle<TulvoSDK::Mover> _mover;  // carries the ring along its path
    engine::Handle<engine::SpriteRenderer> _spriteRendererInherited;
    int _firstSortingOrder = 0;               // the ring's sorting order once it is in the water
    engine::Handle<engine::Node> _targetPos;  // where the ring hops to

    // Queries
    bool IsBusy() const { return sequence.IsActive(); }  // hopping, or the doll moving in

protected:
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    void Landed();
    void Boarded();

    engine::Sequence sequence;
};
