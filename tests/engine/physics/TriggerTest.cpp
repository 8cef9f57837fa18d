/*
 * Checks trigger events between overlapping colliders: when a pair enters, stays and exits, and
 * which nodes hear about it. TriggerLog writes each callback as a string to one shared list, so
 * tests compare counts and order as text. The fixture sets up a trigger box called zone and, out
 * of its reach, a kinematic sphere called tool; a test then moves, changes or destroys one side
 * and advances time. Pairs are worked out in fixed steps, so a change shows up in the list only
 * after time has advanced.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

// Shared by every TriggerLog in the scene. Resetting the engine doesn't touch it, so SetUp clears
// it separately.
std::vector<std::string> events;

// Writes "<node>.<Enter|Stay|Exit>:<other node>".
class TriggerLog : public Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { Add("Enter", other); }
    void OnTriggerStay(Collider& other) override { Add("Stay", other); }
    void OnTriggerExit(Collider& other) override { Add("Exit", other); }

private:
    void Add(const char* what, Collider& other) { events.push_back(Name() + "." + what + ":" + other.Name()); }
};

// Destroys its target from Update, after the frame's fixed steps, so it is freed before the next one.
class DestroyInUpdate : public Behaviour {
public:
    // Update runs again on later frames, when the target has already been freed. A handle then
    // reads as null, where a raw pointer would dangle.
    Handle<Node> target;
    void Update() override { Engine::Destroy(target); }
};

class TriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        events.clear();
        zone = Node::Create("zone");
        zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
        zone->AddComponent<TriggerLog>();
        tool = Node::Create("tool");
        // The sphere's nearest point is at x = 4.75 and the zone ends at x = 0.5, so every test
        // starts with the two apart.
        tool->SetPosition({5, 0, 0});
        tool->AddComponent<SphereCollider>()->SetRadius(0.25f);
        // A pair needs a body on at least one side to give events. A kinematic one stays where the
        // test puts it.
        tool->AddComponent<Rigidbody>()->SetIsKinematic(true);
        tool->AddComponent<TriggerLog>();
    }
    void TearDown() override { Engine::ResetForTests(); }

    int Count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }

    Node* zone = nullptr;
    Node* tool = nullptr;
};

TEST_F(TriggerTest, EnterOnceStayWhileInsideExitOnce) {
    Engine::Advance(0.1);
    EXPECT_TRUE(events.empty());

    // The edge is at 0.6 - 0.25 = 0.35, inside the box's face at 0.5, although the sphere's centre
    // is outside.
    tool->SetPosition({0.6f, 0, 0});  // the sphere's edge reaches into the box
    Engine::Step();                   // one frame: at most one fixed step of 0.02 s in 1/60 s
    Engine::Advance(0.2);
    EXPECT_EQ(Count("zone.Enter:tool"), 1);
    EXPECT_EQ(Count("tool.Enter:zone"), 1);
    // 0.2 s holds about ten fixed steps of 0.02 s. The low bound leaves room for where the steps
    // fall within frames, so the test doesn't depend on an exact count.
    EXPECT_GE(Count("zone.Stay:tool"), 5);
    EXPECT_EQ(Count("zone.Stay:tool"), Count("tool.Stay:zone"));
    // Pins the order of delivery in this scene: zone hears about the pair before tool does.
    EXPECT_EQ(events.front(), "zone.Enter:tool");

    tool->SetPosition({5, 0, 0});
    Engine::Advance(0.2);
    EXPECT_EQ(Count("zone.Exit:tool"), 1);
    EXPECT_EQ(Count("tool.Exit:zone"), 1);
    EXPECT_EQ(Count("zone.Enter:tool"), 1);
    EXPECT_EQ(Physics::TouchingPairCount(), 0u);
}

TEST_F(TriggerTest, NoEventsWithoutABodyOrWithoutATrigger) {
    tool->SetPosition({0, 0, 0});
    // The colliders now overlap and one is a trigger, so the missing body is the only reason for
    // silence.
    Engine::Destroy(tool->GetComponent<Rigidbody>());
    Engine::Advance(0.1);
    EXPECT_TRUE(events.empty()) << "a pair with no body on either side";

    tool->AddComponent<Rigidbody>();
    zone->GetComponent<BoxCollider>()->SetIsTrigger(false);
    Engine::Advance(0.1);
    EXPECT_TRUE(events.empty()) << "two solid colliders";

    // Nothing moves here. Turning a collider into a trigger while it already overlaps must start
    // the pair with an enter.
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Engine::Advance(0.1);
    EXPECT_EQ(Count("zone.Enter:tool"), 1) << "a non-kinematic body counts as well";
}

TEST_F(TriggerTest, ABodyOnAParentCountsAndHearsTheEvents) {
    Engine::Destroy(tool);
    Node* body = Node::Create("body");
    body->AddComponent<Rigidbody>();
    body->AddComponent<TriggerLog>();
    // The collider is on the child and the body on the parent. The collider's node, the body's
    // node and the zone each hear the enter, and the zone is told of the collider's node, tip, not
    // of body.
    Node* tip = Node::Create("tip", body);
    tip->AddComponent<BoxCollider>()->SetSize(glm::vec3(0.2f));
    tip->AddComponent<TriggerLog>();
    Engine::Advance(0.05);
    EXPECT_EQ(Count("zone.Enter:tip"), 1);
    EXPECT_EQ(Count("tip.Enter:zone"), 1);
    EXPECT_EQ(Count("body.Enter:zone"), 1);
}

TEST_F(TriggerTest, PairsEndWhenASideIsSwitchedOffOrDestroyed) {
    struct Case {
        const char* what;
        std::function<void(Node* zone, Node* tool)> end;
        std::vector<std::string> exits;  // who hears the exit
    };
    // Who hears the exit depends on which behaviours still run. Disabling only the collider, or
    // making the zone solid, leaves both logs active, so both sides report; deactivating or
    // destroying a node silences its own log, so only the other side does.
    std::vector<Case> cases = {
        {"collider disabled",
         [](Node*, Node* t) { t->GetComponent<SphereCollider>()->SetEnabled(false); },
         {"zone.Exit:tool", "tool.Exit:zone"}},
        {"node deactivated: its own behaviours are off",
         [](Node*, Node* t) { t->SetActive(false); },
         {"zone.Exit:tool"}},
        {"node destroyed: only the survivor hears it", [](Node*, Node* t) { Engine::Destroy(t); }, {"zone.Exit:tool"}},
        {"node destroyed in Update, freed before the next step",
         [](Node* z, Node* t) { z->AddComponent<DestroyInUpdate>()->target = t; },
         {"zone.Exit:tool"}},
        {"zone destroyed", [](Node* z, Node*) { Engine::Destroy(z); }, {"tool.Exit:zone"}},
        {"made solid",
         [](Node* z, Node*) { z->GetComponent<BoxCollider>()->SetIsTrigger(false); },
         {"zone.Exit:tool", "tool.Exit:zone"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::ResetForTests();
        // Each case ends with a node or component switched off or gone, so the next one needs the
        // fixture's scene built anew.
        SetUp();
        tool->SetPosition({0, 0, 0});
        Engine::Advance(0.05);
        ASSERT_EQ(Count("zone.Enter:tool"), 1);
        // Drops the enter and stay events, so that what follows comes from ending the pair.
        events.clear();
        c.end(zone, tool);
        Engine::Advance(0.1);
        std::vector<std::string> exits;
        for (auto& e : events)
            if (e.find("Exit") != std::string::npos) exits.push_back(e);
        EXPECT_EQ(exits, c.exits);
        // If no exit was logged, this range is empty and the stay check passes trivially; the
        // comparison of exits above catches that case.
        auto firstExit =
            std::find_if(events.begin(), events.end(), [](auto& e) { return e.find("Exit") != std::string::npos; });
        EXPECT_TRUE(std::none_of(firstExit, events.end(), [](auto& e) { return e.find("Stay") != std::string::npos; }))
            << "no stay after the exit";
        EXPECT_EQ(Physics::TouchingPairCount(), 0u);
    }
}

// A behaviour that switches the other side off inside its enter callback must not get a stay for that pair.
TEST_F(TriggerTest, DisablingInsideACallbackDropsTheRestOfThatPair) {
    class Disabler : public Behaviour {
    public:
        void OnTriggerEnter(Collider& other) override { other.SetEnabled(false); }
    };
    // TriggerLog is already on zone, so the enter is still recorded even though this second
    // behaviour disables the tool's collider in the same round of callbacks.
    zone->AddComponent<Disabler>();
    tool->SetPosition({0, 0, 0});
    Engine::Advance(0.1);
    EXPECT_EQ(Count("zone.Enter:tool"), 1);
    // The collider stays disabled, so the pair ends once and doesn't begin again in the steps that
    // remain.
    EXPECT_EQ(Count("zone.Exit:tool"), 1);
    EXPECT_EQ(Count("zone.Stay:tool"), 0);
    EXPECT_EQ(Physics::TouchingPairCount(), 0u);
}

}  // namespace
