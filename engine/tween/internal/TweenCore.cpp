/*
 * Turns elapsed time into the t a subclass applies. A root enters through Advance, which uses up
 * the delay first, and a nested tween through SetNestedTime; both lead to MoveTo, which walks the
 * loop boundaries, applies the states and fires the callbacks. Moves, rewinds and kills raise a
 * counter, and MoveTo compares it after running outside code so that it stops once a callback has
 * moved or killed the tween.
 */
#include "engine/tween/internal/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
constexpr double Eps = 1e-6;           // float frame times summed in double land a hair off the mark
constexpr int MaxLoopsPerMove = 1000;  // endless loops of a tiny duration cannot stall a frame
}  // namespace

TweenCore::TweenCore() : ease(TweenManager::DefaultEase()) {}

double TweenCore::TotalDuration() const {
    // Tested before the loops, so an endless tween with no duration totals 0 and can complete.
    if (duration <= 0) return 0;
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return duration * std::max(1, loops);
}

// An endless tween takes the room of one loop, which keeps a sequence finite: delay 1 and duration
// 2 span 3 seconds.
double TweenCore::Span() const { return delay + (loops < 0 ? duration : TotalDuration()); }

bool TweenCore::Alive() const {
    for (const TweenCore* c = this; c; c = c->parent)
        if (c->killed) return false;
    return true;
}

TweenCore* TweenCore::Root() {
    TweenCore* c = this;
    while (c->parent) c = c->parent;
    return c;
}

void TweenCore::SetTarget(const Object* object) {
    target = Handle<Object>(const_cast<Object*>(object));
    targetId = object ? object->InstanceId() : 0;
}

float TweenCore::EasedT(float t) const {
    if (customEase) return customEase(std::clamp(t, 0.0f, 1.0f));
    return easeParameters ? Easing::Evaluate(ease, t, overshootOrAmplitude, period) : Easing::Evaluate(ease, t);
}

void TweenCore::EnsureSetup() {
    if (setUp) return;
    // Set before the call, so a getter that moves this tween cannot enter Setup again.
    setUp = true;
    Setup();
}

bool TweenCore::Fire(const std::function<void()>& fn) {
    if (!fn) return !killed;
    uint64_t before = moves;
    auto copy = fn;
    copy();
    return !killed && moves == before;
}

int TweenCore::LoopAt(double at) const {
    if (duration <= 0) return 0;
    // A time just short of a boundary counts as past it: endless loops of 1 s at 2.9999999 give
    // loop 3. For finite loops the cap below keeps the end inside the last one: 3 loops at 3.0
    // give index 2.
    double k = std::floor(at / duration + Eps);
    if (loops >= 0) k = std::min<double>(k, std::max(1, loops) - 1);
    return static_cast<int>(std::min<double>(k, std::numeric_limits<int>::max() - 1));
}

void TweenCore::ApplyLoop(int loopIndex, double rawT, bool callbacks) {
    float t = static_cast<float>(std::clamp(rawT, 0.0, 1.0));
    // Flipping before easing makes the way back retrace the same curve: 0.25 into loop 1 is eased
    // as 0.75.
    if (loopType == LoopType::Yoyo && (loopIndex % 2) == 1) t = 1 - t;
    Apply(EasedT(t), loopIndex, callbacks);
}

void TweenCore::MoveTo(double newPosition, bool callbacks) {
    if (killed) return;
    const uint64_t move = ++moves;
    EnsureSetup();
    if (!started) {
        started = true;
        if (callbacks && !Fire(onStart)) return;
    }
    const double total = TotalDuration();
    newPosition = std::clamp(newPosition, 0.0, total);
    // Without the snap, rounding in the summed frame times could delay completion by a frame.
    if (newPosition > total - Eps) newPosition = total;

    if (duration <= 0) {  // an instant tween has one state: done
        position = 0;
        ApplyLoop(0, 1.0, callbacks);
        if (moves != move || killed || complete) return;
        complete = true;
        completedLoops = std::max(1, loops);
        if (callbacks) {
            if (!Fire(onUpdate) || !Fire(onStepComplete)) return;
            Finish();
            if (moves != move || killed) return;
            Fire(onComplete);
        }
        return;
    }

    // Most frames stay inside the current loop: skip the division and floor of LoopAt.
    const bool sameLoop = !complete && newPosition >= position && newPosition < (completedLoops + 1 - Eps) * duration;
    const int loop = sameLoop ? completedLoops : LoopAt(newPosition);
    if (newPosition >= position) {
        // The surplus loops are counted as done without being applied or reported.
        if (loop - completedLoops > MaxLoopsPerMove) completedLoops = loop - MaxLoopsPerMove;
        while (completedLoops < loop) {  // each loop boundary crossed on the way
            // Each finished loop is shown at its end before the next begins. With a duration of 1,
            // moving from 0.9 to 2.2 applies the ends of loops 0 and 1, fires onStepComplete after
            // each, then applies loop 2 at 0.2.
            ApplyLoop(completedLoops, 1.0, callbacks);
            if (moves != move || killed) return;
            ++completedLoops;
            if (callbacks && !Fire(onStepComplete)) return;
        }
    } else {
        // Moving back fires no step callbacks, and clearing the flag lets the tween complete again
        // later.
        complete = false;
        completedLoops = loop;
    }
    position = newPosition;
    ApplyLoop(loop, (newPosition - loop * duration) / duration, callbacks);
    if (moves != move || killed) return;
    if (callbacks && !Fire(onUpdate)) return;
    if (newPosition >= total && !complete) {
        complete = true;
        completedLoops = std::max(1, loops);
        if (callbacks) {
            if (!Fire(onStepComplete)) return;
            Finish();
            if (moves != move || killed) return;
            Fire(onComplete);
        }
    }
}

void TweenCore::SetNestedTime(double local, bool callbacks) {
    if (!Alive()) return;
    if (local < delay - Eps) {
        if (started) RewindState();
        return;
    }
    MoveTo(local - delay, callbacks);
}

void TweenCore::RewindState() {
    ++moves;
    complete = false;
    completedLoops = 0;
    position = 0;
    // A tween that has not started has captured no start value, so applying it would write
    // defaults.
    if (started) ApplyLoop(0, 0.0, false);
}

void TweenCore::Advance(double dt) {
    if (killed || paused) return;
    if (complete) {  // reached by Goto, or kept alive by SetAutoKill(false)
        if (autoKill) Kill(false);
        return;
    }
    if (TargetLost()) {  // its node or component was destroyed: never write to it again
        Kill(false);
        return;
    }
    dt *= timeScale;
    if (delayElapsed < delay) {
        delayElapsed += dt;
        if (delayElapsed < delay - Eps) return;
        // The frame that ends the delay passes on its surplus: delay 0.5, elapsed 0.49 and a step
        // of 0.02 move the play head by 0.01.
        dt = std::max(0.0, delayElapsed - delay);
        delayElapsed = delay;
    }
    MoveTo(position + dt, true);
    if (complete && autoKill && !killed) Kill(false);
}

void TweenCore::Complete() {
    if (killed) return;
    delayElapsed = delay;
    // An endless tween has no finite end to move to, so the current loop becomes its last: with 4
    // loops completed, loops becomes 5.
    if (loops < 0) loops = completedLoops + 1;
    MoveTo(TotalDuration(), true);
    if (!killed && autoKill && complete) Kill(false);
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) {
        Complete();
        // Complete may have killed it already through autoKill or a callback; going on would fire
        // onKill twice.
        if (killed) return;
    }
    // Set before onKill runs, so a Kill from inside that callback returns at once.
    killed = true;
    ++moves;
    TweenManager::MarkDirty();
    Fire(onKill);
}

}  // namespace engine
