#pragma once
// The skiing's cable car: a tap starts it down its spline path, and while it runs it carries the doll
// (her carrier keeps the offset it had from the car at the tap, set every physics step). When the doll
// wears a skateboard, the trail sits on the board and the board faces the way the car goes, tested at
// most every 0.1 s. The end of the path raises OnSkiiDone.
#include <glm/vec3.hpp>

#include "engine/anim/SplineFollower.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "environments/TapInteraction.h"

class EnvironmentSkiingCablecar final : public TapInteraction {
public:
    static inline engine::Event<> OnSkiiDone;  // the car has reached the end of its path

    static constexpr float MirrorTestPeriod = 0.1f;  // seconds between two mirror tests, at least

    // Template data
    engine::Handle<engine::SplineFollower> Follower;  // on the car's node; does not follow before the tap
    engine::Handle<engine::Node> _dollParent;         // carries the doll
    engine::Handle<engine::Node> _trail;              // follows the skateboard

    // State
    glm::vec3 _offset{0};       // doll carrier minus car, taken at the tap
    glm::vec3 _previousPos{0};  // the car at the last mirror test
    bool _check = false;        // a mirror test ran in the last 0.1 s

    // Queries
    bool IsRunning() const { return running; }

protected:
    void OnEnable() override;  // the follower waits for the tap
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& data) override;
    void FixedUpdate() override;

private:
    void PathEnded();
    void MirrorBoard(engine::Node* car);

    bool running = false;
    double nextTestAt = 0;  // physics clock: _check clears from then on
    engine::Subscription endReached;
};
