#pragma once
// A handle to a running tween: a value to copy and keep, which reads as inactive once the tween is gone
// (finished, killed, or its target destroyed). The factories start a tween that plays from the next
// tween update; the setters chain and return the same handle.
//
//   Tween::ScaleTo(badge, 1.2f, 0.15f).SetEase(Ease::OutBack).OnComplete([badge] { ... });
//
// A tween reads its start value when it first plays (after its delay), so "To" tweens start from
// wherever the value is then; "By" tweens and SetRelative() add to it. A tween on a node or component
// is killed when that object is destroyed, and never writes to it afterwards. A new tween eases with
// TweenManager::DefaultEase() (OutQuad) until SetEase says otherwise; Goto moves it without callbacks.
#include <concepts>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "engine/core/common/Color.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/shapes/Ease.h"
#include "engine/tween/shapes/Gradient.h"

namespace engine {

class TweenCore;

template <class T>
concept AlphaTweenable = std::derived_from<T, Object> && std::derived_from<T, IAlphaTarget>;
template <class T>
concept ColorTweenable = std::derived_from<T, Object> && std::derived_from<T, IColorTarget>;
template <class V>
concept TweenValue =
    std::same_as<V, float> || std::same_as<V, glm::vec2> || std::same_as<V, glm::vec3> || std::same_as<V, glm::vec4>;

class Tween {
public:
    Tween() = default;  // a null handle: inactive, and every command on it does nothing

    // Nodes: To is absolute, By adds to the value the tween starts from
    static Tween MoveTo(const Handle<Node>& node, glm::vec3 position, float seconds);  // world space
    static Tween MoveBy(const Handle<Node>& node, glm::vec3 offset, float seconds);
    static Tween LocalMoveTo(const Handle<Node>& node, glm::vec3 position, float seconds);
    static Tween LocalMoveBy(const Handle<Node>& node, glm::vec3 offset, float seconds);
    static Tween MoveAxisTo(const Handle<Node>& node, Axis axis, float value, float seconds);
    static Tween LocalMoveAxisTo(const Handle<Node>& node, Axis axis, float value, float seconds);
    static Tween ScaleTo(const Handle<Node>& node, float uniform, float seconds);  // local scale
    static Tween ScaleTo(const Handle<Node>& node, glm::vec3 scale, float seconds);
    static Tween ScaleBy(const Handle<Node>& node, glm::vec3 change, float seconds);
    static Tween RotateTo(const Handle<Node>& node, glm::vec3 eulerDegrees, float seconds,
                          RotateMode mode = RotateMode::Fast);  // world rotation
    static Tween LocalRotateTo(const Handle<Node>& node, glm::vec3 eulerDegrees, float seconds,
                               RotateMode mode = RotateMode::Fast);
    static Tween RotateBy(const Handle<Node>& node, glm::vec3 degrees, float seconds);  // added to the Euler angles
    static Tween LocalRotateBy(const Handle<Node>& node, glm::vec3 degrees, float seconds);

    // Effects: each ends where it started (punch, shake) or at its end point (jump, path)
    static Tween PunchScale(const Handle<Node>& node, glm::vec3 strength, float seconds, int vibrato = 10,
                            float elasticity = 1);
    static Tween PunchPosition(const Handle<Node>& node, glm::vec3 strength, float seconds, int vibrato = 10,
                               float elasticity = 1);  // local position
    static Tween PunchRotation(const Handle<Node>& node, glm::vec3 degrees, float seconds, int vibrato = 10,
                               float elasticity = 1);  // local Euler angles
    static Tween ShakePosition(const Handle<Node>& node, glm::vec3 strength, float seconds, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);  // local position
    static Tween ShakeScale(const Handle<Node>& node, glm::vec3 strength, float seconds, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakeRotation(const Handle<Node>& node, glm::vec3 degrees, float seconds, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween JumpTo(const Handle<Node>& node, glm::vec3 position, float power, int jumps, float seconds);
    static Tween LocalJumpTo(const Handle<Node>& node, glm::vec3 position, float power, int jumps, float seconds);
    static Tween PathTo(const Handle<Node>& node, std::vector<glm::vec3> points, float seconds,
                        PathType type = PathType::Linear);  // world space, from the node's position through the points
    static Tween LocalPathTo(const Handle<Node>& node, std::vector<glm::vec3> points, float seconds,
                             PathType type = PathType::Linear);

    // Alpha and colour of anything that has them (sprites, texts, images, canvas groups)
    template <AlphaTweenable T>
    static Tween FadeTo(const Handle<T>& target, float alpha, float seconds);
    template <AlphaTweenable T>
    static Tween FadeTo(T* target, float alpha, float seconds) {
        return FadeTo(Handle<T>(target), alpha, seconds);
    }
    template <ColorTweenable T>
    static Tween ColorTo(const Handle<T>& target, Color color, float seconds);
    template <ColorTweenable T>
    static Tween ColorTo(T* target, Color color, float seconds) {
        return ColorTo(Handle<T>(target), color, seconds);
    }
    template <ColorTweenable T>
    static Tween GradientTo(const Handle<T>& target, Gradient gradient, float seconds);
    template <ColorTweenable T>
    static Tween GradientTo(T* target, Gradient gradient, float seconds) {
        return GradientTo(Handle<T>(target), std::move(gradient), seconds);
    }

    // Values through a getter and a setter (the value type is the end value's)
    template <TweenValue V>
    static Tween To(std::type_identity_t<std::function<V()>> getter,
                    std::type_identity_t<std::function<void(V)>> setter, V endValue, float seconds);
    static Tween Float(float from, float to, float seconds, std::function<void(float)> onValue);
    static Tween ColorGradient(const Gradient& gradient, float seconds, std::function<void(Color)> onValue);

    // Calls: fn runs once `seconds` have passed (0: at the next tween update); Kill cancels it
    static Tween DelayedCall(float seconds, std::function<void()> fn, bool unscaled = false);

    // Settings (before the tween plays; each returns this handle)
    Tween SetEase(Ease ease) const;
    Tween SetEase(Ease ease, float overshootOrAmplitude, float period = 0) const;
    Tween SetEase(std::function<float(float)> curve) const;  // t 0..1 to eased t
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;  // -1: for ever
    Tween SetRelative(bool value = true) const;
    Tween SetId(TweenId id) const;
    Tween SetTarget(const Object* target) const;  // kill and look up by it; the tween dies with it
    Tween SetUpdate(UpdateType type, bool unscaled = false) const;
    Tween SetUpdate(bool unscaled) const;   // keeps the update kind
    Tween SetAutoKill(bool value) const;    // false: stays alive when complete, for Restart or Rewind
    Tween SetTimeScale(float value) const;  // this tween's own speed factor
    Tween From() const;                     // the given end becomes the start, the current value the end
    Tween From(float start) const;          // the start, set at once; floats fill every component
    Tween From(glm::vec2 start) const;
    Tween From(glm::vec3 start) const;
    Tween From(glm::vec4 start) const;

    // Callbacks
    Tween OnStart(std::function<void()> fn) const;         // once, when it first plays (after the delay)
    Tween OnUpdate(std::function<void()> fn) const;        // after each apply
    Tween OnStepComplete(std::function<void()> fn) const;  // at the end of each loop
    Tween OnComplete(std::function<void()> fn) const;      // at the end of the last loop
    Tween OnKill(std::function<void()> fn) const;          // when it goes away, however that happens

    // Commands
    void Kill(bool complete = false) const;  // complete: apply the end and fire OnComplete first
    void Complete() const;                   // apply t = 1 of the last loop, then the callbacks
    void Pause() const;
    void Play() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true) const;
    void Rewind(bool includeDelay = true) const;           // back to the start values, paused
    void Goto(float seconds, bool andPlay = false) const;  // played seconds without the delay; no callbacks

    // Queries
    bool IsActive() const;
    bool IsPlaying() const;  // active, not paused, and not complete
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;  // 0..1; within the current loop for endless loops
    float Duration(bool includeLoops = true) const;           // infinity for endless loops
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    TweenId Id() const;
    bool IsNested() const;  // inside a sequence

    friend bool operator==(const Tween& a, const Tween& b) { return a.slot == b.slot && a.generation == b.generation; }

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(uint32_t slot, uint32_t generation) : slot(slot), generation(generation) {}
    TweenCore* Core() const;                      // null when gone
    TweenCore* Settable(const char* what) const;  // the core, when it may still be configured
    static Tween Missing(const char* what);       // a warning line and a null handle

private:
    static Tween NodeVector(const Handle<Node>& node, int property, glm::vec3 value, float seconds, bool relative,
                            const char* what);
    static Tween Curve(const Handle<Node>& node, int property, int kind, glm::vec3 strength, int vibrato, float a,
                       float b, bool flag, std::vector<glm::vec3> points, PathType pathType, float seconds,
                       const char* what);
    Tween FromValue(glm::vec4 value, int components) const;

    uint32_t slot = 0;
    uint32_t generation = 0;  // 0: the null handle
};

template <AlphaTweenable T>
Tween Tween::FadeTo(const Handle<T>& target, float alpha, float seconds) {
    if (!target) return Missing("FadeTo");
    return To<float>([target] { return target ? target->GetAlpha() : 0.0f; },
                     [target](float a) {
                         if (T* p = target.Get()) p->SetAlpha(a);
                     },
                     alpha, seconds)
        .SetTarget(target.Get());
}

template <ColorTweenable T>
Tween Tween::ColorTo(const Handle<T>& target, Color color, float seconds) {
    if (!target) return Missing("ColorTo");
    return To<glm::vec4>([target] { return target ? target->GetColor() : Color(1); },
                         [target](glm::vec4 c) {
                             if (T* p = target.Get()) p->SetColor(c);
                         },
                         color, seconds)
        .SetTarget(target.Get());
}

template <ColorTweenable T>
Tween Tween::GradientTo(const Handle<T>& target, Gradient gradient, float seconds) {
    if (!target) return Missing("GradientTo");
    return ColorGradient(gradient, seconds,
                         [target](Color c) {
                             if (T* p = target.Get()) p->SetColor(c);
                         })
        .SetTarget(target.Get());
}

}  // namespace engine
