#pragma once
// Engine internal: a timeline of nested tweens and callbacks. Its t maps to a time on the timeline;
// moving forward drives the entries in start order, moving back drives them in reverse, so the value a
// property shows is always the one the latest entry before the play head gives it.
#include <functional>
#include <vector>

#include "engine/tween/internal/TweenCore.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Building (only before it first plays)
    // first: ahead of the entries already at that time (the Prepend forms)
    void Add(double at, TweenCore* child, bool first = false);  // takes over a fresh root tween; freed with this one
    void AddCallback(double at, std::function<void()> fn, bool first = false);
    void Shift(double seconds);  // moves every entry later, for the Prepend forms
    double Length() const { return duration; }
    double LastStart() const { return lastStart; }

    void Apply(float eased, int loopIndex, bool callbacks) override;
    bool IsSequence() const override { return true; }
    void ForEachChild(const std::function<void(TweenCore&)>& fn) override;

private:
    struct Entry {
        double start;
        double end;
        TweenCore* child;  // null for a callback; owned by the manager's slots
        std::function<void()> callback;
    };
    void Insert(Entry entry, bool first);
    void Drive(double from, double to, bool callbacks);
    void RewindChildren();

    std::vector<Entry> entries;  // by start time, then by order of adding
    double lastStart = 0;        // where Join places the next entry
    double head = -1;            // the last timeline time driven; -1: before the start
    int lastLoop = 0;
};

}  // namespace engine
