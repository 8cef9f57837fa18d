/*
 * Passes the outcome of one step on to the next. Once a link settles, Deliver runs the matching
 * callback and calls StartFrom on the follow-up link. That link either runs its own handler and
 * stays Pending until it answers, or takes over the parent's state and values and passes them on
 * at once. So a rejection runs down through links without handlers, while a link with a handler
 * starts after either outcome and settles by its own answer.
 */
#include "shell/kit/Promise.h"

#include <algorithm>

#include "shell/tasks/GameTimer.h"

namespace Kesh {

Promise::Ptr Promise::Create() { return std::make_shared<Promise>(); }

Promise::Ptr Promise::Create(Handler handler) {
    auto link = Create();
    link->handler = std::move(handler);
    link->StartFrom(Status::None, {});
    return link;
}

Promise::Ptr Promise::Chain(Ptr link) {
    next = link;
    // Starts the new link at once if this one has settled. Callbacks that already ran were taken
    // out by Deliver and do not run again.
    Deliver();
    return link;
}

Promise::Ptr Promise::Then(ResolveCallback resolve, ResolveCallback reject) {
    auto link = Create();
    link->actResolve = std::move(resolve);
    link->actReject = std::move(reject);
    return Chain(std::move(link));
}

Promise::Ptr Promise::Then(Handler step) {
    auto link = Create();
    link->handler = std::move(step);
    return Chain(std::move(link));
}

void Promise::StartFrom(Status parentState, const Values& parentValues) {
    if (state != Status::None) return;  // already started: a link settles once
    values = parentValues;
    if (handler) {
        // Set before the step runs: a step may answer at once, and setting Pending afterwards
        // would overwrite its result.
        state = Status::Pending;
        // The callbacks own the link, so a chain stays alive while a step still has to answer.
        auto self = shared_from_this();
        auto step = std::exchange(handler, nullptr);
        step([self](const Values& ps) { self->Resolve(ps); }, [self](const Values& ps) { self->Reject(ps); });
        return;
    }
    state = parentState;
    Deliver();
}

void Promise::Resolve(const Values& ps) { Settle(Status::Resolved, ps); }
void Promise::Reject(const Values& ps) { Settle(Status::Rejected, ps); }

void Promise::Settle(Status result, const Values& ps) {
    if (IsSettled(state)) return;
    state = result;
    values = ps;
    Deliver();
}

void Promise::Deliver() {
    if (!IsSettled(state)) return;
    // A callback may drop the last outside pointer to this link, whose fields are still read
    // afterwards.
    auto keep = shared_from_this();
    if (state == Status::Rejected && actReject) std::exchange(actReject, nullptr)(values);
    if (state == Status::Resolved && actResolve) std::exchange(actResolve, nullptr)(values);
    if (next) next->StartFrom(state, values);
}

bool Promise::isResolvedRecursive() const {
    for (const Promise* p = this; p; p = p->next.get())
        if (p->state != Status::Resolved) return false;
    return true;
}

namespace {
// Asks check() now and then once a frame until it answers true.
void PollEachFrame(std::function<bool()> check) {
    if (check()) return;
    // The function refers to itself weakly, since a strong reference would never let it be freed;
    // the waiting frame timer holds the strong one.
    auto again = std::make_shared<std::function<void()>>();
    *again = [check, weak = std::weak_ptr<std::function<void()>>(again)] {
        if (check()) return;
        if (auto fn = weak.lock()) GameTimer::inst()->AddFrameTimer(1, 1, [fn] { (*fn)(); });
    };
    GameTimer::inst()->AddFrameTimer(1, 1, [again] { (*again)(); });
}
}  // namespace

Promise::Ptr Promise::All(std::vector<Ptr> ps) {
    auto combined = Create();
    auto pending = std::make_shared<std::vector<Ptr>>(std::move(ps));
    PollEachFrame([combined, pending] {
        // Runs from the back so that erasing leaves the indices still to visit unchanged. Null
        // entries count as done.
        for (size_t i = pending->size(); i-- > 0;)
            if (!(*pending)[i] || (*pending)[i]->isResolvedRecursive()) pending->erase(pending->begin() + i);
        if (!pending->empty()) return false;
        combined->Resolve({});
        return true;
    });
    return combined;
}

Promise::Ptr Promise::Any(int count, std::vector<Ptr> ps) {
    if (ps.empty()) return nullptr;
    // With three promises a count of 5 becomes 3 and 0 becomes 1. The empty case has to return
    // first, because clamp needs an upper bound no lower than 1.
    const int needed = std::clamp(count, 1, static_cast<int>(ps.size()));
    auto combined = Create();
    auto list = std::make_shared<std::vector<Ptr>>(std::move(ps));
    PollEachFrame([combined, list, needed] {
        int resolved = 0;
        for (const auto& p : *list) {
            if (p && p->isResolvedRecursive()) ++resolved;
            if (resolved >= needed) {
                combined->Resolve({});
                return true;
            }
        }
        return false;
    });
    return combined;
}

}  // namespace Kesh
