// The camera manager: switches with and without a blend, cameras shown on top, the moving target,
// and the level build at 0.9 of the memory camera's blend.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/render/cameras/CameraBrain.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "levelflow/camera/CameraManager.h"
#include "levelflow/level/LevelManager.h"
#include "tests/support/GameHarness.h"

using engine::Node;
using engine::VirtualCamera;
using Cam = CameraManager::eCameras;

namespace {

// Runs on the Main scene with the blend times it comes with, so the tests read DefaultBlendTime
// instead of assuming a length.
class Cameras : public ::testing::Test {
protected:
    void SetUp() override {
        harness.LoadScene("Main");
        cameras = CameraManager::Instance();
        ASSERT_NE(cameras, nullptr);
        harness.Advance(3);  // any blend of the start is over
    }
    // Moves the camera of a slot to a known spot, so that the main camera's position tells how far
    // a blend towards it has come.
    Node* Place(Cam slot, glm::vec3 at) {
        Node* n = cameras->GetCamera(slot)->GetNode();
        n->SetPosition(at);
        return n;
    }
    // Lists the slots whose camera is switched on, in the order the manager holds them, and skips
    // empty slots. A comparison with several cameras depends on that order.
    std::vector<Cam> Enabled() const {
        std::vector<Cam> out;
        for (auto& [slot, vc] : cameras->_cameras)
            if (vc && vc->Enabled()) out.push_back(slot);
        return out;
    }
    glm::vec3 MainPosition() const { return cameras->MainCamera()->GetNode()->Position(); }

    GameHarness harness;
    CameraManager* cameras = nullptr;
};

TEST_F(Cameras, SwitchBlendsOverTheDefaultTimeOrCutsWhenInstant) {
    float blend = cameras->DefaultBlendTime();
    ASSERT_GT(blend, 0.2f);
    Place(Cam::MakeupCamera, {6, 0, -10});
    cameras->SwitchCamera(Cam::MakeupCamera, false);
    // The switch turns the other cameras off at once; only the main camera's view takes time to
    // follow.
    EXPECT_EQ(Enabled(), std::vector<Cam>{Cam::MakeupCamera});
    harness.Advance(blend / 2);
    // The bounds are wide on purpose: they show that the view is on its way at half time without
    // depending on the curve of the blend.
    EXPECT_GT(MainPosition().x, 0.5f);
    EXPECT_LT(MainPosition().x, 5.5f);
    harness.Advance(blend / 2 + 0.1);
    EXPECT_NEAR(MainPosition().x, 6, 1e-3);

    Place(Cam::DollHouseCamera, {-4, 0, -10});
    cameras->SwitchCamera(Cam::DollHouseCamera, true);
    // Even an instant switch needs one frame before the main camera stands at the new place.
    harness.Frames(1);
    EXPECT_NEAR(MainPosition().x, -4, 1e-3);
}

TEST_F(Cameras, SwitchingToTheLiveCameraKeepsItLive) {
    cameras->SwitchCamera(Cam::EnvironmentCamera, false);
    // The repeated switch must not turn off the camera it has just turned on.
    cameras->SwitchCamera(Cam::EnvironmentCamera, false);
    EXPECT_EQ(VirtualCamera::Live(), cameras->GetCamera(Cam::EnvironmentCamera));
}

TEST_F(Cameras, PulledPieceCameraTakesOverUntilTheNextSwitch) {
    cameras->SwitchCamera(Cam::ClothSelectionCamera, false);
    Node* piece = Node::Create("Pulled Piece");
    cameras->SetClothPiece(piece);
    // The piece camera is added on top of the selection camera instead of replacing it, and it is
    // the live one. That is why a switch to the selection camera, which was on all along, still
    // has work to do below: it takes the piece camera away.
    EXPECT_EQ(Enabled(), (std::vector<Cam>{Cam::ClothSelectionCamera, Cam::ClothPlacementCamera}));
    EXPECT_EQ(VirtualCamera::Live(), cameras->GetCamera(Cam::ClothPlacementCamera));
    EXPECT_EQ(cameras->GetCamera(Cam::ClothPlacementCamera)->LookAtGroupSize(), 1u);  // no doll set yet
    cameras->SwitchCamera(Cam::ClothSelectionCamera, false);
    EXPECT_EQ(Enabled(), std::vector<Cam>{Cam::ClothSelectionCamera});
}

TEST_F(Cameras, PlacedClothBringsTheSelectionCameraBackAfterTheConfiguredDelay) {
    cameras->SwitchCamera(Cam::ClothPlacementCamera, false);
    LevelManager::OnClothPlaced.Raise();
    // Two frames show that the placed cloth does not switch the camera immediately, so the change
    // seen later comes from the delay.
    harness.Frames(2);
    EXPECT_EQ(Enabled(), std::vector<Cam>{Cam::ClothPlacementCamera});
    harness.Advance(1.0);  // the configured delay is below a second
    EXPECT_EQ(Enabled(), std::vector<Cam>{Cam::ClothSelectionCamera});
}

TEST_F(Cameras, MoveCameraRidesOnItsTargetAndStaysWhereItIsWhenReleased) {
    Node* first = Node::Create("First");
    first->SetPosition({1, 1, 0});
    Node* second = Node::Create("Second");
    second->SetPosition({5, 2, 0});
    Node* move = cameras->GetCamera(Cam::EnvironmentMoveCamera)->GetNode();
    // Two targets in a row: the camera must leave the first one and end up under the second.
    cameras->SetEnvironmentMoveTarget(first, false);
    cameras->SetEnvironmentMoveTarget(second, false);
    EXPECT_EQ(move->Parent(), second);
    EXPECT_NEAR(move->Position().x, 5, 1e-4);
    // The camera sits 4 units above its target: 2 + 4 = 6. The first target, at height 1, leaves
    // no trace in the result.
    EXPECT_NEAR(move->Position().y, 6, 1e-4);
    second->SetPosition({7, 2, 0});
    harness.Frames(3);  // the helper follows the moving target each physics step
    EXPECT_NEAR(cameras->_cameraTargetHelper->Position().x, 7, 1e-4);
    // Releasing hands the camera back to the manager's node but keeps its world position. It stays
    // at x = 7 instead of jumping with the change of parent.
    cameras->ReleaseEnvironmentCamera();
    EXPECT_EQ(move->Parent(), cameras->GetNode());
    EXPECT_NEAR(move->Position().x, 7, 1e-4);
}

TEST_F(Cameras, ScreenLockShowsTheBlockerPlane) {
    // The blocker plane follows the screen lock in both directions within the call itself.
    LevelManager::Instance()->LockScreen(true);
    EXPECT_TRUE(cameras->_blockerPlane->ActiveSelf());
    LevelManager::Instance()->LockScreen(false);
    EXPECT_FALSE(cameras->_blockerPlane->ActiveSelf());
}

TEST_F(Cameras, MemoryCameraBuildsTheLevelAtNineTenthsOfTheBlend) {
    int builds = 0;
    auto sub = LevelManager::OnLevelInit.Subscribe([&] { ++builds; });
    Node* memory = Node::Create("Memory Picture");
    memory->SetPosition({3, 3, 0});
    // Measured in unscaled time, so the expected moment does not depend on the time scale of the
    // game.
    double start = engine::Time::unscaledTime;
    cameras->SetMemoryCamera(memory);
    EXPECT_EQ(VirtualCamera::Live(), cameras->GetCamera(Cam::MemoryCamera));
    // The tolerance below is 2/60, about 0.033 s. With a blend of 0.5 s the last tenth lasts 0.05
    // s, so a build at the very end would still be told from one at nine tenths; with a much
    // shorter blend it would not.
    ASSERT_GT(cameras->DefaultBlendTime(), 0.5f) << "a blend long enough to tell the share";
    double at = 0.9 * cameras->DefaultBlendTime();
    ASSERT_TRUE(harness.AdvanceUntil([&] { return builds > 0; }, 5));
    EXPECT_NEAR(engine::Time::unscaledTime - start, at, 2.0 / 60);
    EXPECT_TRUE(cameras->_blendBrain->IsBlending());  // the last tenth of the blend still runs
}

}  // namespace
