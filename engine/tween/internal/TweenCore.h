#pragma once
// Engine internal: the state every tween shares and the timing that turns played time into the
// normalised t a subclass applies. Ease, loops, yoyo, rewind and complete only change t.
// Callers hold Tween or Sequence handles; the TweenManager owns these objects.
#include <cstdint>
#include <functional>
#include <glm/vec4.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/TweenTypes.h"
#include "engine/tween/shapes/Ease.h"

namespace engine {

class TweenCore {
public:
    TweenCore();
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Timing
    double TotalDuration() const;                      // without the delay; infinity for endless loops
    double Span() const;                               // delay and every loop, as a sequence lays it out
    void Advance(double dt);                           // a root's frame: the delay, then the play head, with callbacks
    void MoveTo(double newPosition, bool callbacks);   // the play head, in played seconds without the delay
    void SetNestedTime(double local, bool callbacks);  // from the owning sequence: seconds since its slot began
    void RewindState();                                // back to t = 0 of the first loop, without callbacks
    void Complete();  // the end of the last loop (of the current one when endless), with callbacks
    void Kill(bool complete);
    bool Alive() const;  // neither it nor a sequence holding it was killed
    TweenCore* Root();
    void SetTarget(const Object* object);
    bool TargetLost() const { return targetId != 0 && !target; }

    // Subclass hooks
    virtual void Setup() {}  // capture start values; once, right before the first apply
    virtual void Apply(float eased, int loopIndex, bool callbacks) = 0;
    virtual void Finish() {}                                                              // right before OnComplete
    virtual bool SetStartValue(const glm::vec4& value, int components) { return false; }  // From(value)
    virtual bool MakeFrom() { return false; }  // From(): start at the end value, end at the current value
    virtual bool IsSequence() const { return false; }
    virtual void ForEachChild(const std::function<void(TweenCore&)>& fn) {}

    // Fields read every frame come first, so an update touches as few cache lines as it can.
    // State
    double position = 0;  // played seconds without the delay, 0..TotalDuration()
    double delayElapsed = 0;
    int completedLoops = 0;
    bool killed = false;
    bool paused = false;
    bool started = false;  // the first apply happened (OnStart fired)
    bool complete = false;
    bool setUp = false;
    uint8_t lists = 0;            // the manager's update lists it is in, one bit per UpdateType
    TweenCore* parent = nullptr;  // the sequence that holds it; it frees its children
    uint32_t slot = 0;
    uint32_t generation = 0;

    // Settings
    double duration = 0;
    double delay = 0;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    Ease ease;
    UpdateType updateType = UpdateType::Normal;
    bool unscaled = false;
    bool autoKill = true;
    bool relative = false;
    bool easeParameters = false;  // false: each ease's own defaults
    float timeScale = 1;
    float overshootOrAmplitude = Easing::DefaultOvershoot;
    float period = Easing::DefaultPeriod;
    Handle<Object> target;
    uint64_t targetId = 0;  // the target's instance id; 0: none
    std::function<void()> onUpdate;
    std::function<float(float)> customEase;
    std::function<void()> onStart, onStepComplete, onComplete, onKill;
    TweenId id;

protected:
    float EasedT(float t) const;
    void EnsureSetup();
    void ApplyLoop(int loopIndex, double rawT, bool callbacks);
    // Runs a copy (a callback may replace itself); false when the callback killed or moved this tween.
    bool Fire(const std::function<void()>& fn);
    uint64_t Moves() const { return moves; }

private:
    int LoopAt(double at) const;
    uint64_t moves = 0;  // counts play-head changes, so a loop notices a callback that moved the tween
};

}  // namespace engine
