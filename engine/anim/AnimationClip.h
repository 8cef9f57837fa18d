#pragma once
// A clip of keyframed properties, built in code and shared between animators (hold it in a shared_ptr).
// Each curve animates one property of the node at a path below the animator's node ("" is the node itself,
// "a/b" a descendant). Positions, rotations and scales interpolate linearly between keys (rotations as
// quaternions, keyed in Euler degrees), alpha linearly, sprites step (a key holds until the next).
// Before the first key the first value holds, after the last key the last.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

namespace engine {

class Node;

enum class AnimatedProperty { LocalPosition, LocalRotation, LocalScale, Alpha, Sprite };

struct Vec3Key {
    float time;
    glm::vec3 value;
};
struct FloatKey {
    float time;
    float value;
};
struct SpriteKey {
    float time;
    std::string sprite;  // sprite name, as the SpriteRenderer takes it
};

class AnimationClip final {
public:
    explicit AnimationClip(std::string name, float length = 0, bool loop = false);

    // Building; keys are sorted by time as they are added
    AnimationClip& Position(const std::string& path, std::vector<Vec3Key> keys);  // local position
    AnimationClip& Rotation(const std::string& path, std::vector<Vec3Key> keys);  // local Euler degrees
    AnimationClip& Scale(const std::string& path, std::vector<Vec3Key> keys);     // local scale
    AnimationClip& Alpha(const std::string& path, std::vector<FloatKey> keys);    // the node's IAlphaTarget
    AnimationClip& Sprite(const std::string& path, std::vector<SpriteKey> keys);  // the node's SpriteRenderer
    AnimationClip& AddEvent(AnimationEvent event);
    AnimationClip& AddEvent(float time, std::string functionName);
    void SetLength(float seconds) { length = seconds; }
    void SetLooping(bool value) { loop = value; }

    // Queries
    const std::string& Name() const { return name; }
    float Length() const;  // the set length, else the time of the last key or event
    bool IsLooping() const { return loop; }
    const std::vector<AnimationEvent>& Events() const { return events; }  // sorted by time

    // Applies every curve at `time` (seconds, clamped to the clip) to the nodes below `root`.
    // A missing path or target component is skipped, with one warning per clip and path.
    void Sample(Node& root, float time) const;

private:
    struct Curve {
        std::string path;
        AnimatedProperty property;
        std::vector<Vec3Key> vec3Keys;
        std::vector<FloatKey> floatKeys;
        std::vector<SpriteKey> spriteKeys;
    };
    AnimationClip& AddCurve(Curve curve);

    std::string name;
    float length;
    bool loop;
    std::vector<Curve> curves;
    std::vector<AnimationEvent> events;
    mutable std::vector<std::string> warnedPaths;
};

}  // namespace engine
