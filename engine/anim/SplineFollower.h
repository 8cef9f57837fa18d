#pragma once
// Moves its node along a smooth path through points (Catmull-Rom, at even speed along the path).
// The position is `Percent()` (0..1 of the path's length); each Update moves it by `followSpeed`
// (world units per second) or, when `followDuration` is set (> 0), by the whole path in that many seconds.
// At an end: Clamp stops there and raises OnEndReached once; Loop jumps to the other end and raises it
// each pass; PingPong turns round and raises it at each end.
#include <glm/vec3.hpp>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace engine {

enum class SplineDirection { Forward, Backward };
enum class SplineWrapMode { Clamp, Loop, PingPong };

class SplineFollower final : public Behaviour {
public:
    // Settings
    float followSpeed = 1;     // world units per second
    float followDuration = 0;  // seconds for the whole path; > 0 overrides followSpeed
    SplineDirection direction = SplineDirection::Forward;
    SplineWrapMode wrapMode = SplineWrapMode::Clamp;
    bool follow = true;          // moves in Update while set
    bool applyRotation = false;  // turns the node's forward (+z) along the path
    bool worldSpace = true;      // points are world positions; false: the parent's local space

    Event<> OnEndReached;  // the follower reached an end (see the wrap modes above)

    // Path
    void SetPoints(std::vector<glm::vec3> points);  // two or more; fewer leave the node where it is
    const std::vector<glm::vec3>& Points() const { return points; }
    float Length() const { return totalLength; }
    glm::vec3 Evaluate(float percent) const;  // point at that fraction of the length
    glm::vec3 Tangent(float percent) const;   // unit direction of travel forward

    // Position
    float Percent() const { return percent; }
    void SetPercent(float value);  // clamped to 0..1, moves the node at once
    void Restart();                // back to the start of the current direction, following
    void Move(float seconds);      // advances by hand (Update calls it with the frame's time)

protected:
    void Update() override;

private:
    void BuildTable();
    void Apply();

    std::vector<glm::vec3> points;
    std::vector<float> table;  // cumulative length at each sample
    float totalLength = 0;
    float percent = 0;
    bool endRaised = false;
};

}  // namespace engine
