#pragma once
// The left hand's carry of a dog: the environment-move camera rides on the dog, the hand comes to the
// grip, and at its hold (after Game.EnvironmentStage.MoveDelayAfterHandBringed) the dog is lifted out
// of its parent, drawn above what it passes, flown to its place and scaled to the place's world size
// while its first child sways; the sway stops and the child turns to the place's rotation. The chosen
// dog of the shelter and the dressed dog share it; each says where it goes and what happens on arrival.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"

class DogCarry final {
public:
    static constexpr float HandTimeMultiplier = 1.5f;
    static constexpr int SortingLift = 50;  // added to every active sprite below the carried dog

    enum class SwayAxis { Y, Z };  // the first child's local angle that swings during the flight

    struct Plan {
        engine::Handle<engine::Node> carrier;  // the node flown and reparented
        engine::Handle<engine::Node> scaled;   // the node scaled to the place's size; the carrier when unset
        engine::Handle<engine::Node> grip;     // where the left hand holds; the carrier when unset
        SwayAxis sway = SwayAxis::Z;
        std::function<engine::Node*()> place;              // asked at the hold; null stops the carry
        std::function<void(engine::Node* place)> arrived;  // the carrier hangs at the place (not yet reparented)
        const char* who = "DogCarry";                      // for log lines
    };

    static void Start(Plan plan);  // a missing hand controller or carrier is logged and nothing moves
};
