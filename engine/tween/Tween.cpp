/*
 * Creates tweens and gives access to them through small handles made of a slot and a generation. A
 * factory checks its target and duration, builds a core with a way to read and write the value,
 * and hands it to TweenManager. Every later setting, command or query looks the core up again
 * through Core(), so on a tween that is gone it does nothing or returns a neutral value. Settings
 * that shape the motion go through Settable(), which refuses them once the enclosing sequence
 * plays. Most playback commands leave a nested tween alone, as its sequence drives it.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/common/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/internal/CallbackTween.h"
#include "engine/tween/internal/CurveTween.h"
#include "engine/tween/internal/PropertyTween.h"
#include "engine/tween/internal/RotationTween.h"

namespace engine {

namespace {

// Plain ints, because NodeVector and Curve take the property as an int and cast it back to
// NodeAccess::Property.
constexpr int Position = NodeAccess::Position;
constexpr int LocalPosition = NodeAccess::LocalPosition;
constexpr int Scale = NodeAccess::Scale;
constexpr int LocalEuler = NodeAccess::LocalEuler;

// Durations come from configuration files: a negative or non-number one plays as an instant tween.
double Seconds(float seconds, const char* what) {
    // The isfinite test turns away positive infinity, which would pass the comparison with 0.
    if (std::isfinite(seconds) && seconds >= 0) return seconds;
    Log::Warning(std::string("Tween::") + what + ": bad duration " + std::to_string(seconds) + "; using 0");
    return 0;
}

// Curve tweens (punch, shake, jump, path) reach the node's vectors the same way the plain tweens do.
CurveTween::Getter VectorGetter(const Handle<Node>& node, int property) {
    // The lambda copies this access, and with it the node's handle, so it can outlive the call and
    // holds no raw node pointer.
    NodeAccess access{node, static_cast<NodeAccess::Property>(property)};
    return [access] { return access.Get(); };
}

CurveTween::Setter VectorSetter(const Handle<Node>& node, int property) {
    NodeAccess access{node, static_cast<NodeAccess::Property>(property)};
    return [access](glm::vec3 v) { access.Set(v); };
}

}  // namespace

// Factories

Tween Tween::Missing(const char* what) {
    // The empty handle that follows lets a chain such as MoveTo(...).SetEase(...) run on
    // harmlessly, since each setting finds no core.
    Log::Warning(std::string("Tween::") + what + ": no target; nothing will move");
    return Tween();
}

// Shared by the plain move and scale factories. With relative set, value is an offset from the
// start instead of an end point; what is the factory's name, used in warnings.
Tween Tween::NodeVector(const Handle<Node>& node, int property, glm::vec3 value, float seconds, bool relative,
                        const char* what) {
    if (!node) return Missing(what);
    auto core = std::make_unique<PropertyTween<glm::vec3, NodeAccess>>(
        NodeAccess{node, static_cast<NodeAccess::Property>(property)}, value, Seconds(seconds, what));
    core->relative = relative;
    // Making the node the target ties the tween to it: IsActive() turns false once the target is
    // lost. This must precede the Register call, which moves core away.
    core->SetTarget(node.Get());
    return TweenManager::Register(std::move(core));
}

Tween Tween::MoveTo(const Handle<Node>& node, glm::vec3 position, float seconds) {
    return NodeVector(node, Position, position, seconds, false, "MoveTo");
}
Tween Tween::MoveBy(const Handle<Node>& node, glm::vec3 offset, float seconds) {
    return NodeVector(node, Position, offset, seconds, true, "MoveBy");
}
Tween Tween::LocalMoveTo(const Handle<Node>& node, glm::vec3 position, float seconds) {
    return NodeVector(node, LocalPosition, position, seconds, false, "LocalMoveTo");
}
Tween Tween::LocalMoveBy(const Handle<Node>& node, glm::vec3 offset, float seconds) {
    return NodeVector(node, LocalPosition, offset, seconds, true, "LocalMoveBy");
}
Tween Tween::ScaleTo(const Handle<Node>& node, float uniform, float seconds) {
    return NodeVector(node, Scale, glm::vec3(uniform), seconds, false, "ScaleTo");
}
Tween Tween::ScaleTo(const Handle<Node>& node, glm::vec3 scale, float seconds) {
    return NodeVector(node, Scale, scale, seconds, false, "ScaleTo");
}
Tween Tween::ScaleBy(const Handle<Node>& node, glm::vec3 change, float seconds) {
    return NodeVector(node, Scale, change, seconds, true, "ScaleBy");
}

// Tweens one component and leaves the other two alone. The axis's number is used as the index into
// the vector.
Tween Tween::MoveAxisTo(const Handle<Node>& node, Axis axis, float value, float seconds) {
    if (!node) return Missing("MoveAxisTo");
    int i = static_cast<int>(axis);
    auto core = std::make_unique<PropertyTween<float>>(
        FunctionAccess<float>{[node, i] { return node ? node->Position()[i] : 0.0f; },
                              [node, i](float v) {
                                  // The whole position is read afresh on each write, so changes
                                  // made meanwhile to the other axes survive. Writing 5 to index 1
                                  // of (1, 2, 3) gives (1, 5, 3). If the node is gone, nothing is
                                  // written.
                                  if (Node* n = node.Get()) {
                                      glm::vec3 p = n->Position();
                                      p[i] = v;
                                      n->SetPosition(p);
                                  }
                              }},
        value, Seconds(seconds, "MoveAxisTo"));
    core->SetTarget(node.Get());
    return TweenManager::Register(std::move(core));
}

// Same scheme as MoveAxisTo, but it reads and writes the position relative to the parent.
Tween Tween::LocalMoveAxisTo(const Handle<Node>& node, Axis axis, float value, float seconds) {
    if (!node) return Missing("LocalMoveAxisTo");
    int i = static_cast<int>(axis);
    auto core = std::make_unique<PropertyTween<float>>(
        FunctionAccess<float>{[node, i] { return node ? node->LocalPosition()[i] : 0.0f; },
                              [node, i](float v) {
                                  // The node is looked up on each write because it may be
                                  // destroyed while the tween runs.
                                  if (Node* n = node.Get()) {
                                      glm::vec3 p = n->LocalPosition();
                                      p[i] = v;
                                      n->SetLocalPosition(p);
                                  }
                              }},
        value, Seconds(seconds, "LocalMoveAxisTo"));
    core->SetTarget(node.Get());
    return TweenManager::Register(std::move(core));
}

// The node goes straight to RotationTween instead of through a getter and setter. The last
// constructor argument is false here and true in LocalRotateTo.
Tween Tween::RotateTo(const Handle<Node>& node, glm::vec3 eulerDegrees, float seconds, RotateMode mode) {
    if (!node) return Missing("RotateTo");
    return TweenManager::Register(
        std::make_unique<RotationTween>(node.Get(), eulerDegrees, Seconds(seconds, "RotateTo"), mode, false));
}
Tween Tween::LocalRotateTo(const Handle<Node>& node, glm::vec3 eulerDegrees, float seconds, RotateMode mode) {
    if (!node) return Missing("LocalRotateTo");
    return TweenManager::Register(
        std::make_unique<RotationTween>(node.Get(), eulerDegrees, Seconds(seconds, "LocalRotateTo"), mode, true));
}
// A turn by an amount is RotateTo with a fixed mode, then marked relative. For a missing node,
// SetRelative acts on the empty handle and does nothing.
Tween Tween::RotateBy(const Handle<Node>& node, glm::vec3 degrees, float seconds) {
    return RotateTo(node, degrees, seconds, RotateMode::FastBeyond360).SetRelative();
}
Tween Tween::LocalRotateBy(const Handle<Node>& node, glm::vec3 degrees, float seconds) {
    return LocalRotateTo(node, degrees, seconds, RotateMode::FastBeyond360).SetRelative();
}

// Effects

Tween Tween::Curve(const Handle<Node>& node, int property, int kind, glm::vec3 strength, int vibrato, float a, float b,
                   bool flag, std::vector<glm::vec3> points, PathType pathType, float seconds, const char* what) {
    // Checked before the shape is built, so a missing node costs one warning and yields an empty
    // handle. The remaining parameters are shared by all four kinds, and each caller fills those
    // its kind needs with real values and the rest with zeros or empties.
    if (!node) return Missing(what);
    CurveTween::Shape shape;
    shape.kind = static_cast<CurveTween::Kind>(kind);
    // For a jump this carries the landing position, not a strength.
    shape.strength = strength;
    // For a jump this carries the number of jumps.
    shape.vibrato = vibrato;
    // One argument fills both elasticity and randomness: the punch factories pass an elasticity in
    // it, the shake factories a randomness. Jumps and paths pass 0.
    shape.elasticity = a;
    shape.randomness = a;
    // Only the two jump factories pass something other than 0 here.
    shape.jumpPower = b;
    shape.fadeOut = flag;
    shape.points = std::move(points);
    shape.pathType = pathType;
    auto core = std::make_unique<CurveTween>(VectorGetter(node, property), VectorSetter(node, property),
                                             std::move(shape), Seconds(seconds, what));
    core->SetTarget(node.Get());
    return TweenManager::Register(std::move(core));
}

// The three punch factories differ only in the property they drive; fadeOut is false and the path
// is empty for each.
Tween Tween::PunchScale(const Handle<Node>& node, glm::vec3 strength, float seconds, int vibrato, float elasticity) {
    return Curve(node, Scale, static_cast<int>(CurveTween::Kind::Punch), strength, vibrato, elasticity, 0, false, {},
                 PathType::Linear, seconds, "PunchScale");
}
// Works on the local position, so the punch is expressed in the parent's space.
Tween Tween::PunchPosition(const Handle<Node>& node, glm::vec3 strength, float seconds, int vibrato, float elasticity) {
    return Curve(node, LocalPosition, static_cast<int>(CurveTween::Kind::Punch), strength, vibrato, elasticity, 0,
                 false, {}, PathType::Linear, seconds, "PunchPosition");
}
// Drives the local Euler angles as a plain vector through CurveTween, not through RotationTween as
// RotateTo does.
Tween Tween::PunchRotation(const Handle<Node>& node, glm::vec3 degrees, float seconds, int vibrato, float elasticity) {
    return Curve(node, LocalEuler, static_cast<int>(CurveTween::Kind::Punch), degrees, vibrato, elasticity, 0, false,
                 {}, PathType::Linear, seconds, "PunchRotation");
}
// The shake factories follow the punch ones, with randomness in place of elasticity and the
// caller's fadeOut passed on.
Tween Tween::ShakePosition(const Handle<Node>& node, glm::vec3 strength, float seconds, int vibrato, float randomness,
                           bool fadeOut) {
    return Curve(node, LocalPosition, static_cast<int>(CurveTween::Kind::Shake), strength, vibrato, randomness, 0,
                 fadeOut, {}, PathType::Linear, seconds, "ShakePosition");
}
Tween Tween::ShakeScale(const Handle<Node>& node, glm::vec3 strength, float seconds, int vibrato, float randomness,
                        bool fadeOut) {
    return Curve(node, Scale, static_cast<int>(CurveTween::Kind::Shake), strength, vibrato, randomness, 0, fadeOut, {},
                 PathType::Linear, seconds, "ShakeScale");
}
Tween Tween::ShakeRotation(const Handle<Node>& node, glm::vec3 degrees, float seconds, int vibrato, float randomness,
                           bool fadeOut) {
    return Curve(node, LocalEuler, static_cast<int>(CurveTween::Kind::Shake), degrees, vibrato, randomness, 0, fadeOut,
                 {}, PathType::Linear, seconds, "ShakeRotation");
}
// The landing position travels in the strength argument and the jump count in vibrato; power
// arrives as jumpPower.
Tween Tween::JumpTo(const Handle<Node>& node, glm::vec3 position, float power, int jumps, float seconds) {
    return Curve(node, Position, static_cast<int>(CurveTween::Kind::Jump), position, jumps, 0, power, false, {},
                 PathType::Linear, seconds, "JumpTo");
}
Tween Tween::LocalJumpTo(const Handle<Node>& node, glm::vec3 position, float power, int jumps, float seconds) {
    return Curve(node, LocalPosition, static_cast<int>(CurveTween::Kind::Jump), position, jumps, 0, power, false, {},
                 PathType::Linear, seconds, "LocalJumpTo");
}
// Strength, vibrato and both numbers are zero, as the points and the path type describe the whole
// motion. The points are taken by value and moved into the shape.
Tween Tween::PathTo(const Handle<Node>& node, std::vector<glm::vec3> points, float seconds, PathType type) {
    return Curve(node, Position, static_cast<int>(CurveTween::Kind::Path), {}, 0, 0, 0, false, std::move(points), type,
                 seconds, "PathTo");
}
Tween Tween::LocalPathTo(const Handle<Node>& node, std::vector<glm::vec3> points, float seconds, PathType type) {
    return Curve(node, LocalPosition, static_cast<int>(CurveTween::Kind::Path), {}, 0, 0, 0, false, std::move(points),
                 type, seconds, "LocalPathTo");
}

// Values

template <TweenValue V>
Tween Tween::To(std::type_identity_t<std::function<V()>> getter, std::type_identity_t<std::function<void(V)>> setter,
                V endValue, float seconds) {
    // No target is set, so the tween is not tied to the life of whatever the two functions touch.
    // Callers who capture an object should capture a handle or call SetTarget.
    return TweenManager::Register(std::make_unique<PropertyTween<V>>(
        FunctionAccess<V>{std::move(getter), std::move(setter)}, endValue, Seconds(seconds, "To")));
}
// The template's body lives in this source file, so other files can link only against the types
// instantiated here. A new value type needs its own line.
template Tween Tween::To<float>(std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2, float);
template Tween Tween::To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3, float);
template Tween Tween::To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4, float);

// A value tween whose getter returns the constant from, so it does not depend on outside state for
// its start. Each new value goes to onValue.
Tween Tween::Float(float from, float to, float seconds, std::function<void(float)> onValue) {
    auto core = std::make_unique<PropertyTween<float>>(
        FunctionAccess<float>{[from] { return from; }, std::move(onValue)}, to, Seconds(seconds, "Float"));
    return TweenManager::Register(std::move(core));
}

// Runs a Float tween from 0 to 1 and looks up the color for each value. The gradient is copied
// into the lambda, so the caller's may go away first; an empty onValue is skipped.
Tween Tween::ColorGradient(const Gradient& gradient, float seconds, std::function<void(Color)> onValue) {
    return Float(0, 1, seconds, [gradient, onValue = std::move(onValue)](float t) {
        if (onValue) onValue(gradient.Evaluate(t));
    });
}

// The waiting time becomes the tween's duration, not its delay, so Duration() reports it and
// Delay() gives 0 unless one is set.
Tween Tween::DelayedCall(float seconds, std::function<void()> fn, bool unscaled) {
    auto core = std::make_unique<CallbackTween>(Seconds(seconds, "DelayedCall"), std::move(fn));
    core->unscaled = unscaled;
    return TweenManager::Register(std::move(core));
}

// Settings

TweenCore* Tween::Core() const {
    // Generation 0 marks an empty handle, so the manager is not asked.
    if (generation == 0) return nullptr;
    TweenCore* c = TweenManager::Resolve(slot, generation);
    // A core that is still registered but no longer alive counts as gone, so callers need only a
    // null test.
    return (c && c->Alive()) ? c : nullptr;
}

TweenCore* Tween::Settable(const char* what) const {
    TweenCore* c = Core();
    // Only nested tweens are held back. A top-level tween passes even after it has started, and a
    // nested one passes until its root starts.
    if (c && c->parent && c->Root()->started) {
        Log::Warning(std::string("Tween::") + what + ": the tween's sequence is already playing; ignored");
        return nullptr;
    }
    return c;
}

// Also drops a custom curve and parameters left by an earlier SetEase, so the last call decides
// alone.
Tween Tween::SetEase(Ease ease) const {
    if (auto* c = Settable("SetEase")) {
        c->ease = ease;
        c->customEase = nullptr;
        c->easeParameters = false;
    }
    return *this;
}

// The flag marks the two numbers as given by the caller; the plain overload clears it again.
Tween Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) const {
    if (auto* c = Settable("SetEase")) {
        c->ease = ease;
        c->customEase = nullptr;
        c->easeParameters = true;
        c->overshootOrAmplitude = overshootOrAmplitude;
        c->period = period;
    }
    return *this;
}

Tween Tween::SetEase(std::function<float(float)> curve) const {
    // The named ease stays stored beneath the curve. Passing an empty function removes an earlier
    // curve.
    if (auto* c = Settable("SetEase")) c->customEase = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (auto* c = Settable("SetDelay")) {
        // Settable() still returns a nested tween while its sequence is being built, so this needs
        // its own test. By then the sequence has already placed the tween, and Prepend has moved
        // other steps by its span.
        if (c->parent) {
            Log::Warning("Tween::SetDelay: set the delay before adding the tween to a sequence; ignored");
        } else {
            c->delay = Seconds(seconds, "SetDelay");
        }
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (auto* c = Settable("SetLoops")) {
        if (c->parent) {
            Log::Warning("Tween::SetLoops: set the loops before adding the tween to a sequence; ignored");
        } else {
            // Any negative count is stored as -1 for endless, and 0 is raised to one play: -5
            // gives -1, 0 gives 1, 3 stays 3.
            c->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
            c->loopType = type;
        }
    }
    return *this;
}

Tween Tween::SetRelative(bool value) const {
    if (auto* c = Settable("SetRelative")) c->relative = value;
    return *this;
}

// Uses Core() and not Settable(), as an id does not alter the timeline and may change while a
// sequence plays.
Tween Tween::SetId(TweenId id) const {
    if (auto* c = Core()) c->id = std::move(id);
    return *this;
}

Tween Tween::SetTarget(const Object* target) const {
    if (auto* c = Core()) c->SetTarget(target);
    return *this;
}

Tween Tween::SetUpdate(UpdateType type, bool unscaled) const {
    if (auto* c = Core()) {
        // The update type is changed through the manager, unlike the unscaled flag, which is a
        // plain field. This overload overwrites both, including a flag set earlier by
        // SetUpdate(bool).
        TweenManager::SetUpdateType(*c, type);
        c->unscaled = unscaled;
    }
    return *this;
}

Tween Tween::SetUpdate(bool unscaled) const {
    if (auto* c = Core()) c->unscaled = unscaled;
    return *this;
}

Tween Tween::SetAutoKill(bool value) const {
    if (auto* c = Core()) c->autoKill = value;
    return *this;
}

Tween Tween::SetTimeScale(float value) const {
    // A negative, infinite or NaN scale becomes 1, not the previous scale. Zero is accepted.
    if (auto* c = Core()) c->timeScale = (std::isfinite(value) && value >= 0) ? value : 1.0f;
    return *this;
}

Tween Tween::From() const {
    auto* c = Settable("From");
    if (!c) return *this;
    // The order matters: once the tween is set up, MakeFrom() is not called at all, so its values
    // stay untouched. MakeFrom() may also refuse by returning false.
    if (c->setUp || !c->MakeFrom())
        Log::Warning("Tween::From: only a tween that has not played yet can start from its end");
    return *this;
}

// Common path for the typed From overloads. The start is widened to four numbers, and components
// says how many of them count, so the core can refuse a start it cannot use.
Tween Tween::FromValue(glm::vec4 value, int components) const {
    auto* c = Settable("From");
    if (!c) return *this;
    if (c->setUp || !c->SetStartValue(value, components))
        Log::Warning("Tween::From: this tween takes no start value, or has already played; ignored");
    return *this;
}

// All four slots hold start here, but the count of 1 tells the core to use a single number. A vec2
// of (1, 2) travels as (1, 2, 0, 0) with count 2.
Tween Tween::From(float start) const { return FromValue(glm::vec4(start), 1); }
Tween Tween::From(glm::vec2 start) const { return FromValue(glm::vec4(start, 0, 0), 2); }
Tween Tween::From(glm::vec3 start) const { return FromValue(glm::vec4(start, 0), 3); }
Tween Tween::From(glm::vec4 start) const { return FromValue(start, 4); }

// Each callback setter replaces the function set before; callbacks do not add up. They use Core(),
// so they also work while a sequence is playing.
Tween Tween::OnStart(std::function<void()> fn) const {
    if (auto* c = Core()) c->onStart = std::move(fn);
    return *this;
}
Tween Tween::OnUpdate(std::function<void()> fn) const {
    if (auto* c = Core()) c->onUpdate = std::move(fn);
    return *this;
}
Tween Tween::OnStepComplete(std::function<void()> fn) const {
    if (auto* c = Core()) c->onStepComplete = std::move(fn);
    return *this;
}
Tween Tween::OnComplete(std::function<void()> fn) const {
    if (auto* c = Core()) c->onComplete = std::move(fn);
    return *this;
}
Tween Tween::OnKill(std::function<void()> fn) const {
    if (auto* c = Core()) c->onKill = std::move(fn);
    return *this;
}

// Commands

void Tween::Kill(bool complete) const {
    // Unlike the other commands, this one also acts on a tween inside a sequence.
    if (auto* c = Core()) c->Kill(complete);
}

void Tween::Complete() const {
    auto* c = Core();
    if (!c) return;
    if (c->parent) {
        Log::Warning("Tween::Complete: a tween inside a sequence completes with its sequence; ignored");
        return;
    }
    c->Complete();
}

void Tween::Pause() const {
    // A nested tween is skipped silently. Its own flag would mean nothing to IsPlaying(), which
    // reads the root's.
    if (auto* c = Core(); c && !c->parent) c->paused = true;
}

void Tween::Play() const {
    if (auto* c = Core(); c && !c->parent) c->paused = false;
}

void Tween::TogglePause() const {
    if (auto* c = Core(); c && !c->parent) c->paused = !c->paused;
}

void Tween::Restart(bool includeDelay) const {
    auto* c = Core();
    if (!c || c->parent) return;
    // Without includeDelay the elapsed delay is kept, so a delay of 1 second that has already
    // passed is not waited for again.
    if (includeDelay) c->delayElapsed = 0;
    c->RewindState();
    c->paused = false;
}

// The same steps as Restart, except that the tween is left paused at its start until Play() or
// another command resumes it.
void Tween::Rewind(bool includeDelay) const {
    auto* c = Core();
    if (!c || c->parent) return;
    if (includeDelay) c->delayElapsed = 0;
    c->RewindState();
    c->paused = true;
}

void Tween::Goto(float seconds, bool andPlay) const {
    auto* c = Core();
    if (!c || c->parent) return;
    // Counts the delay as already served, so seconds is measured from where the motion begins.
    c->delayElapsed = c->delay;
    // Negative, infinite and NaN times go to 0.
    c->MoveTo(std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0, false);
    c->paused = !andPlay;
}

// Queries

bool Tween::IsActive() const {
    auto* c = Core();
    return c && !c->TargetLost() && !c->Root()->TargetLost();  // gone with its target, before the next update
}

// A tween still waiting out its delay counts as playing, since the delay is not consulted. Pausing
// is read from the root alone, but completion from both, because a step can finish before its
// sequence does.
bool Tween::IsPlaying() const {
    if (!IsActive()) return false;
    auto* c = Core();
    auto* root = c->Root();
    return !root->paused && !root->complete && !c->complete;
}

bool Tween::IsComplete() const {
    auto* c = Core();
    // False for a tween that has been killed, even if it had finished, since Core() no longer
    // finds it.
    return c && c->complete;
}

float Tween::Elapsed(bool includeLoops) const {
    auto* c = Core();
    if (!c) return 0;
    // The position runs on across loops, so it is already the total. A zero duration has no loops
    // to subtract.
    if (includeLoops || c->duration <= 0) return static_cast<float>(c->position);
    // At the end, subtracting the finished loops would leave 0: with duration 2 and 3 loops, 6 - 3
    // * 2. A full duration is reported instead.
    if (c->complete) return static_cast<float>(c->duration);
    // With duration 2, one finished loop and position 3.5, this gives 1.5.
    return static_cast<float>(c->position - c->completedLoops * c->duration);
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    auto* c = Core();
    if (!c) return 0;
    // Tested before the duration, so a finished instant tween reports 1 and not 0. The next test
    // keeps the divisions below from dividing by zero.
    if (c->complete) return 1;
    if (c->duration <= 0) return 0;
    double total = c->TotalDuration();
    // Endless loops have no finite total, so they fall through to the share of the current loop.
    // With duration 2, 4 loops and position 3, this gives 3 / 8 = 0.375, while the line below
    // gives (3 - 2) / 2 = 0.5.
    if (includeLoops && std::isfinite(total)) return static_cast<float>(c->position / total);
    return static_cast<float>((c->position - c->completedLoops * c->duration) / c->duration);
}

float Tween::Duration(bool includeLoops) const {
    auto* c = Core();
    if (!c) return 0;
    // The total can be infinite for endless loops, so callers should test it before calculating
    // with it.
    return static_cast<float>(includeLoops ? c->TotalDuration() : c->duration);
}

int Tween::CompletedLoops() const {
    auto* c = Core();
    return c ? c->completedLoops : 0;
}

int Tween::Loops() const {
    auto* c = Core();
    // -1 means endless, while 0 can only mean that the tween is gone, as SetLoops stores no 0.
    return c ? c->loops : 0;
}

float Tween::Delay() const {
    auto* c = Core();
    return c ? static_cast<float>(c->delay) : 0;
}

TweenId Tween::Id() const {
    auto* c = Core();
    // A tween that is gone gives a default-constructed id.
    return c ? c->id : TweenId();
}

bool Tween::IsNested() const {
    auto* c = Core();
    return c && c->parent;
}

}  // namespace engine
