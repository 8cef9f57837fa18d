/*
 * Drives a camera brain with virtual cameras and checks what the real camera does: which shot is
 * live, how a change of shot blends or cuts, and how follow, look-at and lens settings arrive. The
 * brain acts when a frame runs, so the tests change the shots first, then call Engine::Step() or
 * Engine::Advance(), and only then read the camera.
 */
#include "engine/core/runtime/Time.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "tests/engine/render/RenderFixture.h"

using namespace engine;
using namespace rendertest;

namespace {

// Puts the brain on the main camera's own node, so the position of the brain's node is the
// position of the camera.
class CameraBrainTest : public RenderTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it resets the engine, which would discard a camera
        // made before it.
        RenderTest::SetUp();
        brain = MakeCamera()->GetNode()->AddComponent<CameraBrain>();
    }
    VirtualCamera* MakeShot(const std::string& name, glm::vec3 position, bool active = true) {
        auto* node = Node::Create(name);
        node->SetPosition(position);
        // Set before the component is added, so a shot made with active = false does not count as
        // enabled in between.
        node->SetActive(active);
        return node->AddComponent<VirtualCamera>();
    }
    float CameraX() const { return brain->GetNode()->Position().x; }
    CameraBrain* brain = nullptr;
};

}  // namespace

TEST_F(CameraBrainTest, DefaultBlendEasesInOutOverTwoSeconds) {
    MakeShot("a", {0, 0, -10});
    Engine::Step();
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_FALSE(brain->IsBlending());  // the first shot is taken at once

    auto* b = MakeShot("b", {10, 0, -10});
    Engine::Step();  // the change is seen: the blend starts where the camera is
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    EXPECT_NEAR(CameraX(), 0, 1e-3);
    Engine::Advance(0.5);  // a quarter: eased as 3t² - 2t³, so well behind a linear 2.5
    // Half a second of two gives t = 0.25, and 3 * 0.0625 - 2 * 0.015625 = 0.15625 of the 10
    // units.
    EXPECT_NEAR(CameraX(), 1.5625f, 0.05);
    EXPECT_LT(CameraX(), 2.5f);
    Engine::Advance(0.5);  // the middle
    EXPECT_NEAR(CameraX(), 5, 0.05);
    Engine::Advance(1.0);  // the end
    EXPECT_NEAR(CameraX(), 10, 1e-3);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, CutsMoveAtOnce) {
    MakeShot("a", {0, 0, -10});
    Engine::Step();
    // A cut as the default blend
    brain->SetDefaultBlend(CameraBlendStyle::Cut, 2);
    // The two seconds passed along with Cut have no effect: the camera is at the new shot after a
    // single frame.
    MakeShot("b", {10, 0, -10});
    Engine::Step();
    EXPECT_FLOAT_EQ(CameraX(), 10);
    EXPECT_FALSE(brain->IsBlending());
    // A one-off cut before the change, then the default blend again
    brain->SetDefaultBlend(CameraBlendStyle::EaseInOut, 2);
    // Asked for before c exists, the cut is held for the next change and used up by it, so the
    // change to d blends again.
    brain->CutToLive();
    MakeShot("c", {-5, 0, -10});
    Engine::Step();
    EXPECT_FLOAT_EQ(CameraX(), -5);
    MakeShot("d", {5, 0, -10});
    Engine::Step();
    EXPECT_TRUE(brain->IsBlending());
    // A cut asked for in mid-blend ends it at the live shot
    Engine::Advance(0.5);
    brain->CutToLive();
    Engine::Step();
    EXPECT_FLOAT_EQ(CameraX(), 5);
    EXPECT_FALSE(brain->IsBlending());
}

TEST_F(CameraBrainTest, LiveShotIsTheLastEnabledAmongEqualsAndHighestPriority) {
    // With cuts, one frame is enough for the camera to stand at the live shot after each step.
    brain->SetDefaultBlend(CameraBlendStyle::Cut, 0);
    auto* a = MakeShot("a", {1, 0, -10});
    auto* b = MakeShot("b", {2, 0, -10});
    auto* c = MakeShot("c", {3, 0, -10}, false);
    // One row of the table: act changes the shots, and live is the shot expected afterwards, or
    // null when none is enabled.
    struct Step {
        const char* what;
        std::function<void()> act;
        VirtualCamera* live;
    };
    // The rows run in order on the same three shots, and each builds on the state the last one
    // left. Switching a off and on again enables it anew, which makes it the latest. Later a gets
    // priority 20 while still disabled, and a disabled shot cannot be live, so c holds until the
    // last row enables a.
    const std::vector<Step> steps = {
        {"b was enabled last", [] {}, b},
        {"enabling c", [&] { c->GetNode()->SetActive(true); }, c},
        {"disabling c falls back to b", [&] { c->GetNode()->SetActive(false); }, b},
        {"re-enabling a makes it latest", [&] { a->SetEnabled(false), a->SetEnabled(true); }, a},
        {"disabling a and b leaves none", [&] { a->SetEnabled(false), b->SetEnabled(false); }, nullptr},
        {"a lower priority still wins alone", [&] { b->SetPriority(5), b->SetEnabled(true); }, b},
        {"a higher priority wins over a later one", [&] { a->SetPriority(20), c->GetNode()->SetActive(true); }, c},
        {"...once enabled", [&] { a->SetEnabled(true); }, a},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        Engine::Step();
        EXPECT_EQ(VirtualCamera::Live(), s.live);
        EXPECT_EQ(brain->ActiveVirtualCamera(), s.live);
        if (s.live) {
            EXPECT_FLOAT_EQ(CameraX(), s.live->GetNode()->Position().x);
        }
    }
}

TEST_F(CameraBrainTest, FollowLookAtGroupAndForcedPosition) {
    brain->SetDefaultBlend(CameraBlendStyle::Cut, 0);
    auto* target = Node::Create("target");
    auto* shot = MakeShot("shot", {0, 0, -10});
    shot->SetFollow(target);
    // The target ends up at (4, 0, 0), so the camera belongs at (4, 0, 0) + (0, 1, -10) = (4, 1,
    // -10).
    shot->SetFollowOffset({0, 1, -10});
    target->SetPosition({4, 0, 0});
    Engine::Step();
    EXPECT_NEAR(glm::distance(brain->GetNode()->Position(), glm::vec3(4, 1, -10)), 0, 1e-4);

    // Looking at a group frames the centre of its members.
    auto* m1 = Node::Create("m1");
    auto* m2 = Node::Create("m2");
    m1->SetPosition({2, 1, 0});
    m2->SetPosition({6, 1, 0});
    shot->SetLookAtGroup({m1, m2});
    Engine::Step();
    // The members at x = 2 and x = 6 have their centre at (4, 1, 0). The dot product of two unit
    // vectors is 1 when they point the same way.
    glm::vec3 forward = brain->GetNode()->Forward();
    glm::vec3 toCentre = glm::normalize(glm::vec3(4, 1, 0) - brain->GetNode()->Position());
    EXPECT_NEAR(glm::dot(forward, toCentre), 1, 1e-4);
    Engine::Destroy(m2);  // a destroyed member leaves the group (gone at the end of this frame)
    // The first step ends with m2 being removed; the second aims at what is left, which is m1
    // alone at (2, 1, 0).
    Engine::Step();
    Engine::Step();
    EXPECT_NEAR(
        glm::dot(brain->GetNode()->Forward(), glm::normalize(glm::vec3(2, 1, 0) - brain->GetNode()->Position())), 1,
        1e-4);

    // The group and the target are dropped first, so that neither steers the shot away from the
    // forced pose. glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    shot->ClearLookAtGroup();
    shot->SetFollow(nullptr);
    shot->ForceCameraPosition({-3, 2, -8}, glm::quat(1, 0, 0, 0));
    Engine::Step();
    EXPECT_NEAR(glm::distance(brain->GetNode()->Position(), glm::vec3(-3, 2, -8)), 0, 1e-4);
}

TEST_F(CameraBrainTest, ShotLensBlendsAndAnUnsetLensLeavesTheCamera) {
    auto* cam = brain->GetComponent<Camera>();
    MakeShot("a", {0, 0, -10});
    Engine::Step();
    EXPECT_FLOAT_EQ(cam->OrthographicSize(), 9.6f);
    auto* b = MakeShot("b", {0, 0, -10});
    b->SetOrthographicSize(4.6f);
    Engine::Step();
    // Halfway through the two seconds the easing is also at one half, so the size is (9.6 + 4.6) /
    // 2 = 7.1. Shot a set no lens, which is why the blend starts from the camera's own 9.6.
    Engine::Advance(1.0);
    EXPECT_NEAR(cam->OrthographicSize(), 7.1f, 0.05f);
    Engine::Advance(1.0);
    EXPECT_NEAR(cam->OrthographicSize(), 4.6f, 1e-3);
}
