#pragma once
// Carries the dressed doll, held by the left hand, from the dressing place into the environment: to its
// first place when the environment stage starts and to its second place when the level manager
// announces one. Once she hangs at the place, OnDollMovedToEnvironment starts the environment's script.
#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Tween.h"
#include "levelflow/level/StageEvents.h"

class DollMoveToEnvironment final : public engine::Behaviour {
public:
    static inline engine::Event<bool>& OnDollMovedToEnvironment =
        StageEvents::OnDollMovedToEnvironment;  // isSecond: she hangs at the second place

    static constexpr int SortingLift = 50;  // added to every active sprite below the carrier for the carry

    // Scene wiring
    engine::Handle<engine::Node> _leftHandPos;
    engine::Handle<engine::Node> _leftHandPosDog;  // the grip in the park, with the dog
    engine::Handle<engine::Node> _doll;            // the node that is scaled; this node when unset

    // Queries
    bool IsSecond() const { return _isSecond; }
    bool IsCarrying() const { return carrying; }

    void MoveToEnvironment();  // one carry, to the environment's next place

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnHandBrought();
    void Carry();

    engine::Tween _rotationTween;
    bool _isSecond = false;
    bool carrying = false;
    std::vector<engine::Subscription> listeners;
};
