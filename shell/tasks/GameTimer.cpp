/*
 * Keeps three lists of shared records and runs them from Update: seconds timers, then frame
 * timers, then conditions, and last OnMonoUpdate. Adding appends a record; removing marks it and
 * takes it out of its list. Update needs the mark because it walks copies of the lists, and it
 * erases spent records after each walk.
 */
#include "shell/tasks/GameTimer.h"

#include "engine/core/runtime/Time.h"

namespace Kesh {

GameTimer::SecondsTimer GameTimer::AddTimer(float seconds, int loops, bool unscale, Action<> act) {
    if (seconds <= 0 || !act) return nullptr;
    auto info = std::make_shared<SecondsTimerInfo>();
    info->seconds = seconds;
    info->loops = loops;
    info->unscale = unscale;
    info->action = std::move(act);
    secondsTimers.push_back(info);
    return info;
}

void GameTimer::RemoveTimer(const SecondsTimer& timerInfo) {
    // A null handle matches no record, so the result of a refused AddTimer can be passed here.
    RemoveIf(secondsTimers, [&](auto& r) { return &r == timerInfo.get(); });
}

void GameTimer::RemoveTimer(const Action<>& act) {
    RemoveIf(secondsTimers, [&](auto& r) { return r.action == act; });
}

GameTimer::FrameTimer GameTimer::AddFrameTimer(int frames, int loops, Action<> act) {
    if (frames < 1 || !act) return nullptr;
    auto info = std::make_shared<FrameTimerInfo>();
    info->frames = frames;
    info->loops = loops;
    info->action = std::move(act);
    frameTimers.push_back(info);
    return info;
}

void GameTimer::RemoveFrameTimer(const FrameTimer& timerInfo) {
    RemoveIf(frameTimers, [&](auto& r) { return &r == timerInfo.get(); });
}

void GameTimer::RemoveFrameTimer(const Action<>& act) {
    RemoveIf(frameTimers, [&](auto& r) { return r.action == act; });
}

GameTimer::WaitCondition GameTimer::WaitUtil(WaitConditionInfo::ConditionFunc condition, Action<> act) {
    // Nothing is refused here: an empty condition is never met, so its record stays until it is
    // removed or its bound object dies, and an empty act does nothing when the wait ends.
    auto info = std::make_shared<WaitConditionInfo>();
    info->condition = std::move(condition);
    info->action = std::move(act);
    waits.push_back(info);
    return info;
}

void GameTimer::RemoveWaitUtil(const WaitCondition& wait) {
    RemoveIf(waits, [&](auto& r) { return &r == wait.get(); });
}

void GameTimer::RemoveWaitUtil(const Action<>& act) {
    RemoveIf(waits, [&](auto& r) { return r.action == act; });
}

void GameTimer::Update() {
    const float dt = engine::Time::deltaTime;
    const float udt = engine::Time::unscaledDeltaTime;

    // Each pass walks a snapshot from its end: records added by a callback wait for the next pass,
    // records removed by one are marked and skipped.
    auto seconds = secondsTimers;
    for (size_t i = seconds.size(); i-- > 0;) {
        auto& t = *seconds[i];
        if (t.removed) continue;
        if (!t.isValidForBind()) {
            t.removed = true;
            continue;
        }
        if (t.loops == 0) continue;
        t.secondsPassed += t.unscale ? udt : dt;
        // With a period of 1 and frames of 0.4 the sum goes 0.4, 0.8, 1.2 and fires on the third
        // frame; the restart from 0 loses 0.2, and one long frame gives one firing at most.
        if (t.secondsPassed >= t.seconds) {
            // The snapshot keeps the record alive here even if the action removes its own timer.
            t.action();
            // Three loops count down 3, 2, 1, 0 and end; -1 is left alone and repeats.
            if (t.loops > 0) --t.loops;
            if (t.loops != 0) t.secondsPassed = 0;  // time beyond the period is dropped
        }
        if (t.loops == 0) t.removed = true;
    }
    std::erase_if(secondsTimers, [](auto& r) { return r->removed; });

    // This copy is taken after the seconds pass, so a frame timer added by a seconds callback
    // already counts this frame; with frames 1 it fires in this same Update.
    auto frames = frameTimers;
    for (size_t i = frames.size(); i-- > 0;) {
        auto& t = *frames[i];
        if (t.removed) continue;
        if (!t.isValidForBind()) {
            t.removed = true;
            continue;
        }
        if (t.loops == 0) continue;
        if (++t.framesPassed >= t.frames) {
            t.action();
            if (t.loops > 0) --t.loops;
            if (t.loops != 0) t.framesPassed = 0;
        }
        if (t.loops == 0) t.removed = true;
    }
    std::erase_if(frameTimers, [](auto& r) { return r->removed; });

    auto conditions = waits;
    for (size_t i = conditions.size(); i-- > 0;) {
        auto& w = *conditions[i];
        if (w.removed) continue;
        if (!w.isValidForBind()) {
            w.removed = true;
            continue;
        }
        if (!w.isDone && w.condition && w.condition()) {
            w.isDone = true;
            w.action();
        }
        if (w.isDone) w.removed = true;
    }
    std::erase_if(waits, [](auto& r) { return r->removed; });

    if (OnMonoUpdate.HasListeners()) OnMonoUpdate.Raise(dt, udt);
}

}  // namespace Kesh
