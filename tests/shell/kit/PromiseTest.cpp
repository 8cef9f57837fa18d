#include <any>
#include <functional>
#include <string>
#include <vector>

#include "shell/kit/Promise.h"
#include "tests/shell/ShellFixture.h"

using Kesh::Promise;
using Values = Promise::Values;

namespace {

std::string Text(const Values& ps) {
    std::string out;
    for (const auto& v : ps) out += (out.empty() ? "" : ",") + std::any_cast<std::string>(v);
    return out;
}

struct Recorder {
    std::vector<std::string> order;
    Promise::ResolveCallback On(const std::string& name) {
        return [this, name](const Values& ps) { order.push_back(name + "(" + Text(ps) + ")"); };
    }
};

// A step that answers later, when the test calls its resolve or reject.
struct LaterStep {
    Promise::ResolveCallback resolve, reject;
    Promise::Handler Handler() {
        return [this](Promise::ResolveCallback res, Promise::ResolveCallback rej) {
            resolve = std::move(res);
            reject = std::move(rej);
        };
    }
};

}  // namespace

using PromiseTest = ShellTest;

TEST_F(PromiseTest, ChainsCallTheirCallbacksInOrder) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> play;
        std::vector<std::string> expected;
    } cases[] = {
        {"resolve goes to the first result callback, values passed",
         [](Recorder& r) {
             Promise::Create([](auto resolve, auto) {
                 resolve({std::string("a"), std::string("b")});
             })->Then(r.On("ok"), r.On("fail"));
         },
         {"ok(a,b)"}},
        {"a reject passes down every reject callback",
         [](Recorder& r) {
             Promise::Create([](auto, auto reject) { reject({std::string("e")}); })
                 ->Then(r.On("ok1"), r.On("fail1"))
                 ->Then(r.On("ok2"), r.On("fail2"));
         },
         {"fail1(e)", "fail2(e)"}},
        {"a step handler after a rejection still runs and starts a new step",
         [](Recorder& r) {
             Promise::Create([](auto, auto reject) { reject({std::string("e")}); })
                 ->Then(r.On("ok1"), r.On("fail1"))
                 ->Then([&r](auto resolve, auto) {
                     r.order.push_back("step");
                     resolve({std::string("x")});
                 })
                 ->Then(r.On("ok2"), r.On("fail2"));
         },
         {"fail1(e)", "step", "ok2(x)"}},
        {"Then on a settled link answers at once with the earlier values",
         [](Recorder& r) {
             auto p = Promise::Create([](auto resolve, auto) { resolve({std::string("v")}); });
             r.order.push_back("settled");
             p->Then(r.On("late"));
         },
         {"settled", "late(v)"}},
        {"a second Then replaces the first follow-up",
         [](Recorder& r) {
             LaterStep step;
             auto p = Promise::Create(step.Handler());
             p->Then(r.On("first"));
             p->Then(r.On("second"));
             step.resolve({std::string("v")});
         },
         {"second(v)"}},
        {"a second resolve or a reject after a resolve is ignored",
         [](Recorder& r) {
             LaterStep step;
             int steps = 0;
             Promise::Create(step.Handler())
                 ->Then(r.On("ok"), r.On("fail"))
                 ->Then([&](auto resolve, auto) {
                     ++steps;
                     resolve({});
                 })
                 ->Then(r.On("after"));
             step.resolve({std::string("1")});
             step.resolve({std::string("2")});
             step.reject({std::string("3")});
             r.order.push_back("steps " + std::to_string(steps));
         },
         {"ok(1)", "after()", "steps 1"}},
        {"a follow-up waits for a pending parent",
         [](Recorder& r) {
             LaterStep first;
             Promise::Create(first.Handler())->Then([&r](auto resolve, auto) {
                 r.order.push_back("second step");
                 resolve({});
             });
             r.order.push_back("before");
             first.resolve({});
         },
         {"before", "second step"}},
    };
    for (const auto& c : cases) {
        Recorder r;
        c.play(r);
        EXPECT_EQ(r.order, c.expected) << c.name;
    }
}

TEST_F(PromiseTest, GroupsResolveOnceEnoughChainsAreResolved) {
    LaterStep a, b;
    auto pa = Promise::Create(a.Handler());
    auto pb = Promise::Create(b.Handler());
    std::vector<std::string> order;
    auto mark = [&order](std::string name) { return [&order, name](const Values&) { order.push_back(name); }; };

    Promise::All({})->Then(mark("all()"));  // nothing to wait for: resolved before Then, fires at once
    EXPECT_EQ(Promise::Any({}), nullptr);
    Promise::AllOf(pa, pb)->Then(mark("all(a,b)"));
    Promise::AnyOf(3, pa, pb)->Then(mark("any(3,a,b)"));  // clamped to both
    Promise::AnyOf(0, pa, pb)->Then(mark("any(0,a,b)"));  // at least one
    EXPECT_EQ(order, (std::vector<std::string>{"all()"}));

    a.resolve({});
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"all()", "any(0,a,b)"}));

    b.resolve({});
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"all()", "any(0,a,b)", "all(a,b)", "any(3,a,b)"}));
}

TEST_F(PromiseTest, AChainWithARejectedLinkNeverCountsAsResolved) {
    LaterStep a;
    auto head = Promise::Create(a.Handler());
    head->Then([](auto, auto reject) { reject({}); });
    bool fired = false;
    Promise::AllOf(head)->Then([&](const Values&) { fired = true; });
    a.resolve({});
    Frames(5);
    EXPECT_FALSE(head->isResolvedRecursive());
    EXPECT_FALSE(fired);
}
