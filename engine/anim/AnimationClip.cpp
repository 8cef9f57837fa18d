/*
 * Stores keyframe curves and timed events, and poses a node tree from them at a given time. The
 * building calls funnel into AddCurve or AddEvent, which keep keys and events in time order;
 * Locate and Length rely on that order. Sample clamps the time, finds each curve's node and hands
 * its keys to the sampler for that property. The clip keeps no playhead and no node pointers, so
 * the caller owns the time and several node trees can share one clip.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"
#include "engine/core/common/Color.h"
#include "engine/core/common/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

namespace {

template <class Key>
void SortKeys(std::vector<Key>& keys) {
    // Stable, so keys with equal times stay in the order given; two keys at one time make a jump
    // from the first value to the second.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Index of the last key at or before t, and the blend towards the next one.
template <class Key>
std::pair<size_t, float> Locate(const std::vector<Key>& keys, float t) {
    // Needs at least one key, since front() is read; callers test for empty lists first.
    if (keys.size() == 1 || t <= keys.front().time) return {0, 0.0f};
    if (t >= keys.back().time) return {keys.size() - 1, 0.0f};
    // The search finds the first key after t, so the one before it is the key wanted. With keys at
    // 0, 1 and 3 and t = 1.5 it stops at index 2, giving i = 1, span 2 and blend 0.25.
    auto it = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key& k) { return v < k.time; });
    size_t i = static_cast<size_t>(it - keys.begin()) - 1;
    float span = keys[i + 1].time - keys[i].time;
    return {i, span > 0 ? (t - keys[i].time) / span : 0.0f};
}

glm::vec3 SampleVec3(const std::vector<Vec3Key>& keys, float t) {
    auto [i, f] = Locate(keys, t);
    // The last key always comes back with blend 0, so this return also keeps keys[i + 1] inside
    // the list.
    if (f == 0) return keys[i].value;
    return glm::mix(keys[i].value, keys[i + 1].value, f);
}

glm::quat SampleRotation(const std::vector<Vec3Key>& keys, float t) {
    auto [i, f] = Locate(keys, t);
    glm::quat a(glm::radians(keys[i].value));
    if (f == 0) return a;
    // slerp takes the shorter way round: keys of 0 and 270 degrees about one axis turn 90 degrees
    // backwards. A longer turn needs keys in between.
    return glm::slerp(a, glm::quat(glm::radians(keys[i + 1].value)), f);
}

float SampleFloat(const std::vector<FloatKey>& keys, float t) {
    auto [i, f] = Locate(keys, t);
    if (f == 0) return keys[i].value;
    return keys[i].value + (keys[i + 1].value - keys[i].value) * f;
}

}  // namespace

AnimationClip::AnimationClip(std::string name, float length, bool loop)
    : name(std::move(name)), length(length), loop(loop) {}

// Curves are neither merged nor replaced. If two drive the same property of the same node, Sample
// applies both in the order added and the later one wins.
AnimationClip& AnimationClip::AddCurve(Curve curve) {
    SortKeys(curve.vec3Keys);
    SortKeys(curve.floatKeys);
    SortKeys(curve.spriteKeys);
    curves.push_back(std::move(curve));
    return *this;
}

AnimationClip& AnimationClip::Position(const std::string& path, std::vector<Vec3Key> keys) {
    return AddCurve({path, AnimatedProperty::LocalPosition, std::move(keys), {}, {}});
}
AnimationClip& AnimationClip::Rotation(const std::string& path, std::vector<Vec3Key> keys) {
    return AddCurve({path, AnimatedProperty::LocalRotation, std::move(keys), {}, {}});
}
AnimationClip& AnimationClip::Scale(const std::string& path, std::vector<Vec3Key> keys) {
    return AddCurve({path, AnimatedProperty::LocalScale, std::move(keys), {}, {}});
}
AnimationClip& AnimationClip::Alpha(const std::string& path, std::vector<FloatKey> keys) {
    return AddCurve({path, AnimatedProperty::Alpha, {}, std::move(keys), {}});
}
AnimationClip& AnimationClip::Sprite(const std::string& path, std::vector<SpriteKey> keys) {
    return AddCurve({path, AnimatedProperty::Sprite, {}, {}, std::move(keys)});
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent event) {
    // Inserts after events of the same time, so those fire in the order they were added. The
    // insert can move the whole list, which an animator walks by reference while handlers run, so
    // events must not be added to a clip during its own event calls.
    auto at = std::upper_bound(events.begin(), events.end(), event.time,
                               [](float t, const AnimationEvent& e) { return t < e.time; });
    events.insert(at, std::move(event));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    return AddEvent(std::move(e));
}

// A positive set length wins even when keys lie beyond it; zero or less means derive it. Keys
// ending at 0.5 with an event at 0.8 give 0.8, and a clip with no content gives 0. The back()
// reads depend on the sorted lists.
float AnimationClip::Length() const {
    if (length > 0) return length;
    float last = 0;
    for (auto& c : curves) {
        if (!c.vec3Keys.empty()) last = std::max(last, c.vec3Keys.back().time);
        if (!c.floatKeys.empty()) last = std::max(last, c.floatKeys.back().time);
        if (!c.spriteKeys.empty()) last = std::max(last, c.spriteKeys.back().time);
    }
    if (!events.empty()) last = std::max(last, events.back().time);
    return last;
}

void AnimationClip::Sample(Node& root, float time) const {
    float t = std::clamp(time, 0.0f, Length());
    for (auto& c : curves) {
        // Looked up on every sample, because the same clip may be applied under different roots.
        Node* target = c.path.empty() ? &root : root.Find(c.path);
        auto warn = [&](const char* missing) {
            // The path alone is the key, so a second problem at the same path stays silent, even
            // under another root.
            if (std::find(warnedPaths.begin(), warnedPaths.end(), c.path) != warnedPaths.end()) return;
            warnedPaths.push_back(c.path);
            Log::Warning("AnimationClip '" + name + "': " + missing + " at '" + c.path + "' under '" + root.Name() +
                         "'; that curve is skipped");
        };
        if (!target) {
            warn("no node");
            continue;
        }
        switch (c.property) {
            case AnimatedProperty::LocalPosition:
                if (!c.vec3Keys.empty()) target->SetLocalPosition(SampleVec3(c.vec3Keys, t));
                break;
            case AnimatedProperty::LocalRotation:
                if (!c.vec3Keys.empty()) target->SetLocalRotation(SampleRotation(c.vec3Keys, t));
                break;
            case AnimatedProperty::LocalScale:
                if (!c.vec3Keys.empty()) target->SetLocalScale(SampleVec3(c.vec3Keys, t));
                break;
            case AnimatedProperty::Alpha: {
                if (c.floatKeys.empty()) break;
                IAlphaTarget* alpha = nullptr;
                // The first component that implements IAlphaTarget gets the value; any later ones
                // are left alone.
                for (auto& comp : target->Components())
                    if ((alpha = dynamic_cast<IAlphaTarget*>(comp.get()))) break;
                if (!alpha) {
                    warn("no alpha target");
                    break;
                }
                alpha->SetAlpha(SampleFloat(c.floatKeys, t));
                break;
            }
            case AnimatedProperty::Sprite: {
                if (c.spriteKeys.empty()) break;
                auto* renderer = target->GetComponent<SpriteRenderer>();
                if (!renderer) {
                    warn("no sprite renderer");
                    break;
                }
                // Sprites cannot be blended, so only the index is used and the key at or before t
                // holds.
                auto [i, f] = Locate(c.spriteKeys, t);
                (void)f;
                const std::string& wanted = c.spriteKeys[i].sprite;
                auto& current = renderer->GetSprite();
                // Sampling runs every step while a sprite key may hold for many, so the renderer
                // is only touched when the name differs.
                if (!current || current->Name() != wanted) renderer->SetSprite(wanted);
                break;
            }
        }
    }
}

}  // namespace engine
