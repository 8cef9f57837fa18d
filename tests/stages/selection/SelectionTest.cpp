// The doll selection's guards: a second tap while the hand is on its way, swipes that must not pull the
// paper, and saved or authored indices outside the doll list.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Node.h"
#include "engine/core/common/Log.h"
#include "engine/platform/Screen.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/cameras/VirtualCamera.h"
#include "framework/config/GameConfig.h"
#include "levelflow/camera/CameraManager.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DollAssets.h"
#include "stages/selection/DollController.h"
#include "tests/support/DressingPlay.h"

namespace {

class Selection : public ::testing::Test, protected DressingPlay {};

// Each Tap steps two frames, a press and a release, so the second tap starts two frames after the
// first. Its true result only says that an active Doll2 was found, so the refusal is read from the
// doll, the saved index and the camera.
TEST_F(Selection, ASecondTapWhileTheHandIsOnItsWayIsIgnored) {
    ASSERT_TRUE(BootToSelection());
    ASSERT_TRUE(h.Tap("Doll0"));
    ASSERT_TRUE(h.Tap("Doll2"));
    ASSERT_TRUE(h.AdvanceUntil([this] { return Doll(0)->IsSelected(); }, 5));
    EXPECT_FALSE(Doll(2)->IsTapped());
    // The fallback is -1 because 0 is the expected value: with PrefInt's default of 0, a pref that
    // was never written would pass as well.
    EXPECT_EQ(h.PrefInt("SelectedDoll", -1), 0);
    auto* cutting = CameraManager::Instance()->GetCamera(CameraManager::eCameras::CuttingStageCamera);
    ASSERT_NE(cutting, nullptr);
    EXPECT_EQ(cutting->Follow(), Doll(0)->GetNode());
}

TEST_F(Selection, ADollTappedWhileTheHintHandPointsStillGetsTheHandsTap) {
    ASSERT_TRUE(BootToSelection());
    auto* animator = HandController::Instance()->_rightHand.HandAnimator.Get();
    ASSERT_TRUE(h.AdvanceUntil([&] { return animator->GetCurrentAnimatorStateInfo().IsName("SelectIdle"); }, 3));
    ASSERT_TRUE(h.Tap("Doll1"));  // the pointing pose is asked for again while it already plays
    EXPECT_TRUE(h.AdvanceUntil([this] { return Doll(1)->IsSelected(); }, 3));
}

TEST_F(Selection, OnlyADownwardSwipeOnceSheStandsInTheMiddlePullsThePaper) {
    ASSERT_TRUE(BootToSelection());
    glm::vec2 c{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    ASSERT_TRUE(h.Tap("Doll1"));
    // Screen y grows upward, so the -400 is the downward swipe and the +400 further on is the
    // upward one.
    h.Drag(c, c + glm::vec2(0, -400), 0.1);  // before she is in the middle
    EXPECT_FALSE(Doll(1)->IsPulled());
    ASSERT_TRUE(h.AdvanceUntil([this] { return Doll(1)->IsSelected(); }, 5));
    h.Drag(c, c + glm::vec2(0, 400), 0.1);  // upward
    EXPECT_FALSE(Doll(1)->IsPulled());
    // The same swipe as the first one, refused then and accepted now, so what differs is that she
    // has been selected meanwhile.
    h.Drag(c, c + glm::vec2(0, -400), 0.1);
    EXPECT_TRUE(Doll(1)->IsPulled());
}

TEST_F(Selection, IndicesOutsideTheDollListFallBackToTheFirstDoll) {
    h.LoadScene("Main");
    auto* config = TulvoSDK::GameConfig::Instance();
    ASSERT_TRUE(config && !config->Assets.Dolls.empty());
    for (int index : {-1, 3, 99}) {
        // Cleared in each round, or the line logged for -1 would also satisfy the check for 3 and
        // 99.
        engine::Log::Clear();
        engine::Prefs::SetInt("SelectedDoll", index);
        // The addresses are compared, so an equal copy of the first entry would not pass.
        EXPECT_EQ(DollAssets::SelectedDoll(), &config->Assets.Dolls.front()) << index;
        EXPECT_TRUE(engine::Log::Contains("outside")) << index;
    }
    // The last valid index, next to the refused 3: a SelectedDoll that returned the first entry
    // whatever was saved would fail here.
    engine::Prefs::SetInt("SelectedDoll", 2);
    EXPECT_EQ(DollAssets::SelectedDoll(), &config->Assets.Dolls[2]);
}

}  // namespace
