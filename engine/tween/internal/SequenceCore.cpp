/*
 * Lays child tweens and callbacks on one timeline and drives them from a play head. Add and
 * AddCallback keep the entries sorted by start; Apply turns eased t into a timeline time and hands
 * the stretch since the last head to Drive, which places the children and runs the callbacks
 * passed.
 */
#include "engine/tween/internal/SequenceCore.h"

#include <algorithm>

#include "engine/tween/TweenManager.h"

namespace engine {

SequenceCore::SequenceCore() { ease = Ease::Linear; }  // easing the whole timeline would move every step's time

void SequenceCore::Insert(Entry entry, bool first) {
    // Ties need a fixed order: with entries at 0, 1 and 1, a new one at 1 goes to index 1 when
    // first is set, otherwise to index 3.
    auto at = first ? std::lower_bound(entries.begin(), entries.end(), entry.start,
                                       [](const Entry& e, double s) { return e.start < s; })
                    : std::upper_bound(entries.begin(), entries.end(), entry.start,
                                       [](double s, const Entry& e) { return s < e.start; });
    entries.insert(at, std::move(entry));
}

void SequenceCore::Add(double at, TweenCore* child, bool first) {
    child->parent = this;
    TweenManager::MarkDirty();  // it leaves the top-level lists
    // The span is measured once, here, so the child's delay, duration and loops must be set before
    // it is added.
    double end = at + child->Span();
    Insert({at, end, child, {}}, first);
    lastStart = at;
    duration = std::max(duration, end);
}

void SequenceCore::AddCallback(double at, std::function<void()> fn, bool first) {
    Insert({at, at, nullptr, std::move(fn)}, first);
    duration = std::max(duration, at);
}

void SequenceCore::Shift(double seconds) {
    for (auto& e : entries) {
        e.start += seconds;
        e.end += seconds;
    }
    duration += seconds;
}

void SequenceCore::ForEachChild(const std::function<void(TweenCore&)>& fn) {
    for (auto& e : entries)
        if (e.child) fn(*e.child);
}

void SequenceCore::RewindChildren() {
    // Last entry first, so when several children write the same property the earliest one writes
    // last and its start value stays.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->child && it->child->started) it->child->RewindState();
}

void SequenceCore::Apply(float eased, int loopIndex, bool callbacks) {
    double to = static_cast<double>(eased) * duration;
    if (loopIndex != lastLoop) {
        // A yoyo keeps its head instead: the next loop starts where this one ended and Drive runs
        // backwards from there.
        if (loopType != LoopType::Yoyo) {  // a new pass starts from the top
            RewindChildren();
            head = -1;
        }
        lastLoop = loopIndex;
    }
    const uint64_t movesAtStart = Moves();
    Drive(head, to, callbacks);
    // Storing the head now would overwrite the one a callback left by moving the sequence.
    if (killed || Moves() != movesAtStart) return;
    head = to;
    if (!callbacks && to <= 0) head = -1;  // rewound: the callbacks at 0 run again on the next play
}

void SequenceCore::Drive(double from, double to, bool callbacks) {
    const uint64_t movesAtStart = Moves();
    auto stillHere = [&] { return !killed && Moves() == movesAtStart; };  // a callback may kill or move it
    if (to >= from) {
        for (size_t i = 0; i < entries.size() && stillHere(); ++i) {
            Entry& e = entries[i];
            if (!e.child) {
                // Excluding from and including to keeps a callback from running twice: over frames
                // 0 to 0.5 and 0.5 to 1, one at 0.5 runs in the first. A head of -1 lets one at 0
                // run.
                if (callbacks && e.start > from && e.start <= to && e.callback) {
                    auto fn = e.callback;
                    fn();
                }
                continue;
            }
            if (to < e.start) continue;                        // not reached yet
            if (from >= e.end && e.child->complete) continue;  // long done
            // The cap lands a child on its end even when a frame jumps past it: for an entry from
            // 1 to 2, a head at 2.3 gives local time 1.
            e.child->SetNestedTime(std::min(to, e.end) - e.start, callbacks);
        }
    } else {
        for (size_t i = entries.size(); i-- > 0 && stillHere();) {
            Entry& e = entries[i];
            if (!e.child) {
                // The bounds swap on the way back, so a callback at the turning point does not run
                // again as the head leaves it.
                if (callbacks && e.start >= to && e.start < from && e.callback) {
                    auto fn = e.callback;
                    fn();
                }
                continue;
            }
            if (!e.child->started || to >= e.end) continue;  // untouched, or still at its end
            double local = to - e.start;
            if (local <= 0)
                e.child->RewindState();
            else
                e.child->SetNestedTime(local, false);
        }
    }
}

}  // namespace engine
