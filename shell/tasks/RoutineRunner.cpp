/*
 * Drives coroutines as stacks of nested routines, one stack per entry. Start runs a new entry to
 * its first wait; after that RunFramePass and RunEndOfFramePass resume it through Step when its
 * wait is over. Stop and errors only set finished, which the passes, Step and the queries read,
 * and Prune drops such entries at the end of a pass. Both passes walk a copy, since a routine may
 * call Start and grow entries while it runs.
 */
#include "shell/tasks/RoutineRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/common/Log.h"
#include "engine/core/runtime/Time.h"
#include "shell/tasks/Task.h"

namespace Kesh {

namespace {
constexpr double TimeEpsilon = 1e-6;  // frames of 1/60 s add up to whole seconds only approximately
}

RoutineRunner::Id RoutineRunner::Start(TaskRoutine routine, std::string label) {
    auto entry = std::make_shared<Entry>();
    entry->id = nextId++;
    entry->label = std::move(label);
    entry->stack.push_back(std::make_shared<TaskRoutine>(std::move(routine)));
    entries.push_back(entry);
    // A routine that ends before its first wait is already finished when its id is returned.
    Step(*entry);
    return entry->id;
}

void RoutineRunner::Stop(Id id) {
    for (auto& e : entries)
        if (e->id == id) e->finished = true;
}

void RoutineRunner::StopAll() {
    for (auto& e : entries) e->finished = true;
}

bool RoutineRunner::IsRunning(Id id) const {
    return std::any_of(entries.begin(), entries.end(), [id](auto& e) { return e->id == id && !e->finished; });
}

size_t RoutineRunner::Count() const {
    return std::count_if(entries.begin(), entries.end(), [](auto& e) { return !e->finished; });
}

void RoutineRunner::RunFramePass() {
    auto snapshot = entries;
    for (auto& e : snapshot)
        if (!e->finished && IsDue(*e)) Step(*e);
    Prune();
}

void RoutineRunner::RunEndOfFramePass() {
    inEndPass = true;
    auto snapshot = entries;
    for (auto& e : snapshot) {
        if (e->finished || e->wait.kind != Wait::Kind::EndOfFrame) continue;
        // A wait begun in the Update of frame 10 is due at the end of frame 10; one begun during
        // that end pass is due at the end of frame 11.
        bool due = e->frame < engine::Time::frameCount || !e->waitedInEndPass;
        if (due) Step(*e);
    }
    inEndPass = false;
    Prune();
}

bool RoutineRunner::IsDue(const Entry& e) const {
    // a routine wait left without its routine goes on next frame; the rest as the engine's routines do
    if (e.wait.kind == Wait::Kind::Routine) return engine::Time::frameCount > e.frame;
    return engine::IsWaitDue(e.wait.kind, e.frame, e.target, e.wait.condition, TimeEpsilon);
}

void RoutineRunner::Step(Entry& e) {
    while (!e.finished && !e.stack.empty()) {
        auto top = e.stack.back();
        bool yielded = false;
        try {
            yielded = top->MoveNext();
        } catch (const std::exception& ex) {
            engine::Log::Error(e.label + " ended by an error: " + ex.what());
            e.finished = true;
            return;
        } catch (...) {
            engine::Log::Error(e.label + " ended by an error");
            e.finished = true;
            return;
        }
        if (e.finished) return;  // stopped from inside its own step
        if (!yielded) {
            e.stack.pop_back();  // a nested routine ended: its parent goes on at once
            continue;
        }
        Wait w = top->Current();
        // The nested routine is run at once, with no frame between; its parent stays below it on
        // the stack.
        if (w.kind == Wait::Kind::Routine && w.routine) {
            e.stack.push_back(w.routine);
            continue;
        }
        e.wait = std::move(w);
        e.frame = engine::Time::frameCount;
        e.waitedInEndPass = inEndPass;
        // Only clock waits have a target: a 2 second wait begun at 10.5 on its clock gets 12.5.
        if (e.wait.kind == Wait::Kind::Seconds || e.wait.kind == Wait::Kind::Realtime)
            e.target = engine::WaitClock(e.wait.kind) + e.wait.seconds;
        return;
    }
    e.finished = true;
}

void RoutineRunner::Prune() {
    std::erase_if(entries, [](auto& e) { return e->finished; });
}

}  // namespace Kesh
