#pragma once
// Chains of asynchronous steps. A step handler gets a resolve and a reject callback and calls one of
// them, with any values, when its work is done; the values travel down the chain of follow-up links.
// Each link settles once: a later resolve or reject of the same link is ignored. A follow-up link
// starts when its parent has settled (at once when it already had). All and Any poll their chains
// once a frame on Kesh::GameTimer. Links are shared: keep the returned pointers.
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Kesh {

class Promise final : public std::enable_shared_from_this<Promise> {
public:
    enum class Status { None = 0, Pending = 1, Resolved = 2, Rejected = 3 };
    using Ptr = std::shared_ptr<Promise>;
    using Values = std::vector<std::any>;
    using ResolveCallback = std::function<void(const Values& ps)>;
    using Handler = std::function<void(ResolveCallback resolve, ResolveCallback reject)>;

    // Creating
    static Ptr Create();                 // an empty link: None, no handler
    static Ptr Create(Handler handler);  // runs the handler at once

    // Chaining: the new link replaces any earlier follow-up of this one
    Ptr Then(ResolveCallback resolve, ResolveCallback reject = {});
    Ptr Then(Handler handler);

    // Settling (what the handler's callbacks call)
    void Resolve(const Values& ps);
    void Reject(const Values& ps);

    // Groups: resolve with no values once every chain / at least count chains are fully resolved
    static Ptr All(std::vector<Ptr> ps);
    static Ptr Any(std::vector<Ptr> ps) { return Any(1, std::move(ps)); }
    static Ptr Any(int count, std::vector<Ptr> ps);  // null for no promises; count clamped to 1..size
    template <class... P>
    static Ptr AllOf(P... ps) {
        return All(std::vector<Ptr>{std::move(ps)...});
    }
    template <class... P>
    static Ptr AnyOf(int count, P... ps) {
        return Any(count, std::vector<Ptr>{std::move(ps)...});
    }

    // Queries
    Status status() const { return state; }
    const Values& paras() const { return values; }
    Ptr thenPromise() const { return next; }
    bool isResolvedRecursive() const;  // this link and every following link Resolved

    Promise() = default;  // use Create: a link must be shared before its handler runs

private:
    void StartFrom(Status parentState, const Values& parentValues);
    void Settle(Status result, const Values& ps);
    void Deliver();
    Ptr Chain(Ptr link);
    static bool IsSettled(Status s) { return s == Status::Resolved || s == Status::Rejected; }

    Status state = Status::None;
    Handler handler;
    ResolveCallback actResolve;
    ResolveCallback actReject;
    Values values;
    Ptr next;
};

}  // namespace Kesh
