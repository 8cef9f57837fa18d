#pragma once
// Callbacks after seconds (game or real time), after frames, or once a condition holds; optionally
// repeated and tied to a scene object's life. One scene object (created on first access, kept across
// scene loads) runs every record once a frame. Records are shared: keep the returned pointer to
// remove one; an Action removes every record added with a copy of it.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Node.h"
#include "shell/kit/SingletonBehaviour.h"
#include "shell/tasks/Action.h"

namespace Kesh {

class GameTimer final : public SingletonBehaviour<GameTimer> {
public:
    static constexpr const char* FullTypeName = "Kesh.GameTimer";

    struct TimerInfo {
        virtual ~TimerInfo() = default;
        void Bind(engine::Node* obj) {  // the record dies with obj
            isBinded = true;
            bindObject = obj;
        }
        bool isValidForBind() const { return !isBinded || bindObject.IsAlive(); }
        bool isBinded = false;
        engine::Handle<engine::Node> bindObject;
        bool removed = false;  // taken out of its list; never fires again
    };
    struct SecondsTimerInfo : TimerInfo {
        float seconds = 0;  // the period
        float secondsPassed = 0;
        int loops = 1;         // firings left; negative repeats for ever; 0 finished
        bool unscale = false;  // real time instead of game time
        Action<> action;
    };
    struct FrameTimerInfo : TimerInfo {
        int frames = 1;
        int framesPassed = 0;
        int loops = 1;
        Action<> action;
    };
    struct WaitConditionInfo : TimerInfo {
        using ConditionFunc = std::function<bool()>;
        ConditionFunc condition;
        Action<> action;
        bool isDone = false;
    };
    using SecondsTimer = std::shared_ptr<SecondsTimerInfo>;
    using FrameTimer = std::shared_ptr<FrameTimerInfo>;
    using WaitCondition = std::shared_ptr<WaitConditionInfo>;

    // Seconds timers: null when seconds <= 0 or act is empty
    SecondsTimer AddTimer(float seconds, int loops, bool unscale, Action<> act);
    SecondsTimer AddTimer(float seconds, Action<> act) { return AddTimer(seconds, 1, false, std::move(act)); }
    SecondsTimer AddTimer(float seconds, int loops, Action<> act) {
        return AddTimer(seconds, loops, false, std::move(act));
    }
    SecondsTimer AddUnscaleTimer(float seconds, Action<> act) { return AddTimer(seconds, 1, true, std::move(act)); }
    SecondsTimer AddUnscaleTimer(float seconds, int loops, Action<> act) {
        return AddTimer(seconds, loops, true, std::move(act));
    }
    void RemoveTimer(const SecondsTimer& timerInfo);
    void RemoveTimer(const Action<>& act);

    // Frame timers: null when frames < 1 or act is empty
    FrameTimer AddFrameTimer(int frames, int loops, Action<> act);
    FrameTimer AddFrameTimer(Action<> act) { return AddFrameTimer(1, 1, std::move(act)); }
    FrameTimer AddFrameTimer(int frames, Action<> act) { return AddFrameTimer(frames, 1, std::move(act)); }
    void RemoveFrameTimer(const FrameTimer& timerInfo);
    void RemoveFrameTimer(const Action<>& act);

    // Conditions, asked once a frame until true
    WaitCondition WaitUtil(WaitConditionInfo::ConditionFunc condition, Action<> act);
    void RemoveWaitUtil(const WaitCondition& wait);
    void RemoveWaitUtil(const Action<>& act);

    // Per frame, after the records: (deltaTime, unscaledDeltaTime)
    engine::Event<float, float> OnMonoUpdate;

    // Queries
    size_t SecondsTimerCount() const { return secondsTimers.size(); }
    size_t FrameTimerCount() const { return frameTimers.size(); }
    size_t WaitCount() const { return waits.size(); }

protected:
    void Update() override;

private:
    template <class T, class Pred>
    static void RemoveIf(std::vector<std::shared_ptr<T>>& list, Pred pred) {
        for (auto& r : list)
            if (pred(*r)) r->removed = true;
        std::erase_if(list, [](auto& r) { return r->removed; });
    }

    std::vector<SecondsTimer> secondsTimers;
    std::vector<FrameTimer> frameTimers;
    std::vector<WaitCondition> waits;
};

}  // namespace Kesh
