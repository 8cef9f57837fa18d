#pragma once
// The hop-walk of a figure inside an environment (the doll, a boy, a friend), on the figure's node:
// while the figure moves to the target over Game.DollMoveTween, its look (the first child) bobs to
// local y 0.35 and tilts +5 degrees about z, each 0.15 s and back, 10 yo-yo loops (1.5 s). The callback
// runs when the walk ends (not the bob). Disabling the figure kills the walk: it stops where it is and
// no callback follows. Other walks (the prom's, the home's) give their own loops, tween, tilted node
// and angle through Walk.
#include <functional>
#include <glm/vec3.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "framework/motion/DefaultTween.h"

class DollMover : public engine::Behaviour {
public:
    static constexpr float BobHeight = 0.35f;  // local y of the look at the top of a hop
    static constexpr float TiltDegrees = 5;
    static constexpr float HalfHop = 0.15f;  // seconds of one yo-yo half
    static constexpr int HopLoops = 10;

    // A walk's options; the defaults are this mover's own walk.
    struct Walk {
        int Loops = HopLoops;                  // yo-yo loops of the bob and of the tilt
        bool HasTween = false;                 // false: Game.DollMoveTween
        DefaultTween Tween;                    // duration and ease of the move
        engine::Handle<engine::Node> Tilted;   // null: the look
        glm::vec3 Degrees{0, 0, TiltDegrees};  // local Euler degrees
        bool TiltAbsolute = false;             // rotate to Degrees instead of by them
        bool World = false;                    // to the target's world position, else its local one
    };

    // Template data
    engine::Handle<engine::Node> _rotationTransform;  // the look that tilts; the first child when unset

    // Commands
    void MoveCharacterToTargetPos(engine::Node* targetPos, std::function<void()> callback);  // target's local position
    void MoveCharacterToTargetPosWorld(engine::Node* targetPos, std::function<void()> callback);
    void MoveCharacter(engine::Node* targetPos, const Walk& walk, std::function<void()> callback);
    void StopLook();  // the bob and the tilt stop where they are

    // Queries
    bool IsWalking() const { return Tweener0.IsActive() || Tweener2.IsActive(); }

protected:
    void OnDisable() override;  // kills every stored tween, without completing it

private:
    engine::Node* Look() const;
    engine::Tween Bob(engine::Node* look, int loops) const;
    engine::Sequence Tilt(engine::Node* tilted, const Walk& walk) const;

    engine::Sequence Sequence0;  // tilt, local walk
    engine::Sequence Sequence1;  // tilt, world walk
    engine::Tween Tweener0;      // local walk
    engine::Tween Tweener1;      // bob
    engine::Tween Tweener2;      // world walk
    engine::Tween Tweener3;      // kept for a tilt reset; unused
};
