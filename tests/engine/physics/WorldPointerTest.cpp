/*
 * Checks how pointer samples become enter, exit, down, up, drag and click calls on nodes with
 * colliders in the world. Most tests pass hand-made samples to WorldPointer::Process, with a ray
 * source that turns pixels into parallel rays; the last two go through Input and Engine::Step
 * instead. PointerLog records each call in a shared list and sums the drag deltas. A press belongs
 * to the node it began on until the release, so the samples of one gesture must be processed in
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/common/PointerRouting.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/WorldPointer.h"
#include "engine/platform/Input.h"
#include "engine/render/cameras/Camera.h"

using namespace engine;

namespace {

// Shared by all PointerLog components; SetUp clears it, and some tests clear it again midway to
// look only at later calls.
std::vector<std::string> calls;

class PointerLog : public Behaviour {
public:
    void OnPointerDown(PointerEventData& e) override { Add("Down", e); }
    void OnPointerUp(PointerEventData& e) override { Add("Up", e); }
    void OnPointerClick(PointerEventData& e) override { Add("Click", e); }
    void OnPointerDrag(PointerEventData& e) override {
        Add("Drag", e);
        drag += e.delta;
    }
    void OnPointerEnter(PointerEventData& e) override { Add("Enter", e); }
    void OnPointerExit(PointerEventData& e) override { Add("Exit", e); }
    glm::vec2 drag{0};

private:
    void Add(const char* what, PointerEventData&) { calls.push_back(Name() + "." + what); }
};

// Screen pixels map to world units / 100, looking along +z from z = -10.
std::optional<Ray> StraightDown(glm::vec2 px) { return Ray{{px.x / 100, px.y / 100, -10}, {0, 0, 1}}; }

class WorldPointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetForTests();
        Input::ResetForTests();
        calls.clear();
        WorldPointer::SetRaySource(StraightDown);
        // Unit boxes are 100 pixels wide under this mapping: near covers x and y from 50 to 150,
        // and other covers x from 250 to 350.
        near = Make("near", {1, 1, 0});
        Make("far", {1, 1, 5});  // behind "near" at the same screen spot
        Make("other", {3, 1, 0});
    }
    void TearDown() override {
        // This hook and the ray source are static, so a lambda set by one test would otherwise
        // still be in force in the next.
        PointerRouting::uiBlocksPointer = nullptr;
        WorldPointer::SetRaySource(nullptr);
        Engine::ResetForTests();
    }
    PointerLog* Make(const char* name, glm::vec3 pos) {
        Node* n = Node::Create(name);
        n->SetPosition(pos);
        n->AddComponent<BoxCollider>();
        return n->AddComponent<PointerLog>();
    }
    // The parameters run down, held, up, while the sample is filled as down, up, held. Keep the
    // swap in mind when adding a call: a press is (true, true, false) and a release (false, false,
    // true).
    static WorldPointer::Sample At(glm::vec2 px, bool down, bool held, bool up) { return {px, down, up, held, true}; }
    // Used to leave out Drag calls, whose number these tests don't fix; the summed drag is checked
    // instead where it matters.
    std::vector<std::string> Without(const char* kind) const {
        std::vector<std::string> out;
        for (auto& c : calls)
            if (c.find(kind) == std::string::npos) out.push_back(c);
        return out;
    }
    PointerLog* near = nullptr;
};

TEST_F(WorldPointerTest, TapGoesToTheNearestCollider) {
    // The press sample alone yields both Enter and Down, with no hover sample needed first.
    WorldPointer::Process(At({100, 100}, true, true, false));
    WorldPointer::Process(At({100, 100}, false, false, true));
    EXPECT_EQ(calls, (std::vector<std::string>{"near.Enter", "near.Down", "near.Up", "near.Click"}));
}

TEST_F(WorldPointerTest, DragCarriesDeltasAndAReleaseElsewhereIsNoClick) {
    WorldPointer::Process(At({100, 100}, true, true, false));
    WorldPointer::Process(At({150, 100}, false, true, false));
    // The pointer leaves near, which hears Exit but keeps the press, so it goes on receiving drags
    // and later the Up.
    WorldPointer::Process(At({300, 100}, false, true, false));  // now over "other"
    WorldPointer::Process(At({300, 100}, false, false, true));
    EXPECT_EQ(Without("Drag"), (std::vector<std::string>{"near.Enter", "near.Down", "near.Exit", "near.Up"}))
        << "no enter for other colliders while a press is held, and no click off the collider";
    // The steps are 50 and then 150 pixels in x, and the deltas add up to 200 even though the
    // second ends off the collider.
    EXPECT_EQ(near->drag, glm::vec2(200, 0));
    EXPECT_EQ(WorldPointer::PressedNode(), nullptr);
    calls.clear();
    // The same spot with no button held: only now is other allowed its Enter.
    WorldPointer::Process(At({300, 100}, false, false, false));
    EXPECT_EQ(calls, std::vector<std::string>{"other.Enter"}) << "hover resumes after the release";
}

TEST_F(WorldPointerTest, ASwitchedOffColliderStillHearsItsReleaseButNoClick) {
    WorldPointer::Process(At({100, 100}, true, true, false));
    // Rays no longer meet near, and far lies behind it at the same pixels. The held press keeps
    // far from getting an Enter, and near still gets its drag and release.
    near->GetComponent<BoxCollider>()->SetEnabled(false);  // the piece is "taken"
    WorldPointer::Process(At({110, 100}, false, true, false));
    WorldPointer::Process(At({110, 100}, false, false, true));
    EXPECT_EQ(Without("Drag"), (std::vector<std::string>{"near.Enter", "near.Down", "near.Exit", "near.Up"}));
    EXPECT_EQ(near->drag, glm::vec2(10, 0));
}

TEST_F(WorldPointerTest, UiBlocksTheWorldUnderIt) {
    // Blocks the left part of the screen only: a tap at x = 100 reaches nothing, not even as a
    // hover, while one at x = 300 goes through.
    PointerRouting::uiBlocksPointer = [](glm::vec2 p) { return p.x < 200; };
    WorldPointer::Process(At({100, 100}, true, true, false));
    WorldPointer::Process(At({100, 100}, false, false, true));
    EXPECT_TRUE(calls.empty());
    WorldPointer::Process(At({300, 100}, true, true, false));
    WorldPointer::Process(At({300, 100}, false, false, true));
    EXPECT_EQ(Without("Drag"), (std::vector<std::string>{"other.Enter", "other.Down", "other.Up", "other.Click"}));
}

TEST_F(WorldPointerTest, PressOnNothingAndADestroyedTarget) {
    WorldPointer::Process(At({900, 900}, true, true, false));
    WorldPointer::Process(At({900, 900}, false, false, true));
    EXPECT_TRUE(calls.empty());

    WorldPointer::Process(At({100, 100}, true, true, false));
    // Frees the node at once, in the middle of the press, so the pointer code must notice that its
    // pressed target is gone before the next sample.
    Engine::DestroyImmediate(near->GetNode());
    calls.clear();
    WorldPointer::Process(At({100, 100}, false, true, false));
    // The release gives far neither Up nor Click, because the press never began on it.
    WorldPointer::Process(At({100, 100}, false, false, true));
    // The press on the destroyed node is dropped; "far" behind it is now under the pointer.
    EXPECT_EQ(calls, std::vector<std::string>{"far.Enter"});
}

TEST_F(WorldPointerTest, InputDrivesItEachFrame) {
    Input::InjectPointerDown({100, 100});
    Engine::Step();
    Input::InjectPointerMove({120, 110});
    Engine::Step();
    // (120, 110) is still inside near's 50 to 150 range, so the release counts as a click although
    // the pointer moved.
    Input::InjectPointerUp({120, 110});
    Engine::Step();
    EXPECT_EQ(Without("Drag"), (std::vector<std::string>{"near.Enter", "near.Down", "near.Up", "near.Click"}));
    EXPECT_EQ(near->drag, glm::vec2(20, 10));
}

TEST_F(WorldPointerTest, RaysComeFromTheMainCameraByDefault) {
    // Null brings back the default source, which needs a node tagged as the main camera.
    WorldPointer::SetRaySource(nullptr);
    Node* cam = Node::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    // This node sits at the origin, straight ahead of the camera at z = -10, so the middle of the
    // screen must hit it. The boxes from SetUp start at 0.5 in x and y and stay clear of that ray.
    Node* centre = Node::Create("centre");
    centre->AddComponent<BoxCollider>();
    centre->AddComponent<PointerLog>();
    Input::InjectPointerDown({Camera::ScreenWidth / 2.0f, Camera::ScreenHeight / 2.0f});
    // Press and release are both queued before a single step, so one frame has to deliver all four
    // calls.
    Input::InjectPointerUp({Camera::ScreenWidth / 2.0f, Camera::ScreenHeight / 2.0f});
    Engine::Step();
    EXPECT_EQ(Without("Drag"), (std::vector<std::string>{"centre.Enter", "centre.Down", "centre.Up", "centre.Click"}));
}

}  // namespace
