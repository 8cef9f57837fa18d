#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Bind.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

class Base : public Component {
public:
    virtual void Ping() { calls.push_back("base"); }
    std::vector<std::string> calls;
};

class Listener : public Base {
public:
    void Ping() override { calls.push_back("ping"); }
    void Take(int n, const std::string& word) { calls.push_back(word + std::to_string(n)); }
    int Count() const { return static_cast<int>(calls.size()); }
};

class BindTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::ResetForTests(); }
    void TearDown() override { Engine::ResetForTests(); }
};

TEST_F(BindTest, CallsTheMemberWithItsArgumentsWhileTheOwnerLives) {
    auto* listener = Node::Create("listener")->AddComponent<Listener>();
    Event<int, std::string> said;
    auto token = said.Subscribe(Bind(listener, &Listener::Take));
    std::function<void()> ping = Bind(listener, &Base::Ping);  // a base's virtual member dispatches as usual
    std::function<void()> count = Bind(Handle<Listener>(listener), &Listener::Count);  // the result is dropped

    said.Raise(2, "two");
    ping();
    count();
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"two2", "ping"}));
}

TEST_F(BindTest, BindsLeadingArgumentsAsCopiesAndTakesTheRestAtTheCall) {
    auto* listener = Node::Create("listener")->AddComponent<Listener>();
    std::string word = "four";
    std::function<void(const std::string&)> three = Bind(listener, &Listener::Take, 3);
    std::function<void()> four = Bind(listener, &Listener::Take, 4, word);
    word = "changed";  // the bound copy keeps what was bound

    three("three");
    four();
    four();  // a bound call can run again: the bound values are not moved out
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"three3", "four4", "four4"}));
}

TEST_F(BindTest, SkipsTheCallOnceTheOwnerIsDestroyed) {
    auto* node = Node::Create("listener");
    auto* listener = node->AddComponent<Listener>();
    std::function<void()> ping = Bind(listener, &Listener::Ping);
    std::function<void(int, std::string)> take = Bind(listener, &Listener::Take);
    std::function<void()> bound = Bind(listener, &Listener::Take, 5, std::string("five"));

    Engine::DestroyImmediate(node);
    ping();  // would touch freed memory (and show under the sanitizer) if the bind held a raw pointer
    take(1, "one");
    bound();
    SUCCEED();
}

}  // namespace
