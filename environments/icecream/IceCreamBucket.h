#pragma once
// Emily's cup, armed by its environment after her first bubbles. A tap sends it to the work spot (its
// position, rotation and scale, 0.5 s each) and announces it 1 s later; from the tap on, each scoop the
// spatula scrapes (IceCreamSpatula::OnIceAdding) fades the next scoop sprite in over 1 s, and 2 s after
// the third OnIceCreamAdded follows, once. A scoop beyond the third shows nothing.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "environments/TapInteraction.h"

class IceCreamBucket final : public TapInteraction {
public:
    static inline engine::Event<IceCreamBucket*> OnIceCreamBucketSelected;  // the cup, 1 s after its tap
    static inline engine::Event<> OnIceCreamAdded;                          // 2 s after the third scoop

    static constexpr int ScoopCount = 3;
    static constexpr float MoveSeconds = 0.5f;  // to the work spot and back, each of move, turn, scale
    static constexpr float SelectedDelay = 1;   // seconds from the tap to OnIceCreamBucketSelected
    static constexpr float ScoopFadeSeconds = 1;
    static constexpr float FullDelay = 2;  // seconds from the third scoop to OnIceCreamAdded

    // Template data
    engine::Handle<engine::Node> _initialPos;                        // the rest place (world pose, local scale)
    engine::Handle<engine::Node> _iceCreamTargetPos;                 // the work spot
    std::vector<engine::Handle<engine::SpriteRenderer>> _iceCreams;  // scoops in filling order, hidden at alpha 0

    // State
    int _iceCreamIndex = 0;  // scoops shown

    // Commands
    void MoveToTargetPos(engine::Node* marker);
    void MoveToInitialPos();  // a punch of the scale, then back to _initialPos in 0.5 s
    void OnIceAdding();

protected:
    void OnDisable() override;  // stops hearing the scoops
    void OnPointerDown(engine::PointerEventData& data) override;

private:
    engine::Subscription iceAdding;
};
