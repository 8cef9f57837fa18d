#pragma once
// Shared small utilities: the standard show and hide (scale up, scale down, fade in, fade out) with the
// configuration's tween settings, colour and number formatting, range and angle arithmetic, per-axis
// transform setters, and a random pick. Each show or hide first stops the target's running tweens
// without completing them.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/common/Color.h"
#include "engine/platform/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/motion/AnimationCurve.h"

class BraloExtensions final {
public:
    // Show and hide
    static void ScaleUp(engine::Node* target, std::function<void()> callback = {});  // shown, scale 0 to 1
    static void ScaleDown(engine::Node* target,
                          std::function<void()> callback = {});  // to 0 on the physics step, then hidden
    static void FadeIn(engine::SpriteRenderer* target);          // shown, alpha 0 to 1
    static void FadeIn(engine::CanvasGroup* target, std::function<void()> callback = {});
    static void FadeOut(engine::SpriteRenderer* target);                                    // alpha 1 to 0, stays shown
    static void FadeOut(engine::CanvasGroup* target, std::function<void()> callback = {});  // then hidden

    // Colours and numbers
    static engine::Color Transparent(engine::Color color) { return SetAlpha(color, 0); }
    static engine::Color SetAlpha(engine::Color color, float alpha) { return {color.r, color.g, color.b, alpha}; }
    static std::string FormatNumber(int i_Num);  // 9,999 / 10k / 250k / 1M / 0.#M
    static float Map(float x, float in_min, float in_max, float out_min,
                     float out_max);  // x clamped to the input range
    static float ClampAngle(float angle) { return angle > 180 ? angle - 360 : angle; }
    static float ClampAngle0360(float relativeAngleFrom, float relativeAngleTo);  // in [0, 360)
    static bool IsBetween(float val, float low, float high) { return low <= val && val <= high; }
    static bool IsBetween(int val, int low, int high) { return low <= val && val <= high; }
    static bool IsBetween(int val, float low, float high) {
        return low <= static_cast<float>(val) && static_cast<float>(val) <= high;
    }
    static float EvaluateCurve(const AnimationCurve& curve, float targetTime);  // time clamped to [0, last key]

    // Transforms
    static glm::vec3 GetWorldScale(const engine::Node* node);
    static void SetX(engine::Node* node, float value);
    static void SetY(engine::Node* node, float value);
    static void SetZ(engine::Node* node, float value);
    static void SetLocalX(engine::Node* node, float value);
    static void SetLocalY(engine::Node* node, float value);
    static void SetLocalZ(engine::Node* node, float value);
    static void SetLocalScaleX(engine::Node* node, float value);
    static void SetLocalScaleY(engine::Node* node, float value);
    static void SetLocalScaleZ(engine::Node* node, float value);

    // A uniformly drawn element; the type's default for an empty sequence (nothing is drawn then).
    template <class T>
    static T Random(const std::vector<T>& sequence) {
        if (sequence.empty()) return T{};
        return sequence[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(sequence.size())))];
    }
};
