// Which presses reach the input hub in the main scene: the HUD's invisible button takes only the presses
// that no other interface element takes, and lets the world's colliders have them too.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "framework/managers/InputManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "tests/support/DressingPlay.h"

namespace {

class PressRouting : public ::testing::Test, protected DressingPlay {
protected:
    void SetUp() override {
        downs = TulvoSDK::InputManager::OnInputDown.Subscribe([this](glm::vec2) { ++pressed; });
    }
    // One press and its release at a point; the number of presses the hub announced.
    int PressesAt(glm::vec2 at) {
        pressed = 0;
        h.Press(at);
        h.Release(at);
        return pressed;
    }
    int pressed = 0;
    engine::Subscription downs;
};

TEST_F(PressRouting, ButtonsKeepTheirPressesEmptyScreenAndClothPiecesFeedTheHub) {
    ASSERT_TRUE(ReachDressing());
    engine::Node* settings = h.Find("SettingsButton");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(PressesAt(h.ScreenPointOf(*settings)), 0);
    h.Advance(1);  // the click opened the settings screen
    ASSERT_NE(h.Find("SettingsCloseButton"), nullptr);
    EXPECT_EQ(PressesAt(h.ScreenPointOf(*h.Find("SettingsCloseButton"))), 0);
    h.Advance(1);
    ASSERT_EQ(h.Find("Screen_Settings"), nullptr);

    EXPECT_EQ(PressesAt({540, 1750}), 1);  // empty sky above the doll

    ClothPiece* socks = Piece("Wardrobe1_Socks1");
    ASSERT_NE(socks, nullptr);
    pressed = 0;
    h.Press(h.ScreenPointOf(*socks->GetNode()));
    EXPECT_EQ(pressed, 1);            // the hub heard it...
    EXPECT_TRUE(socks->IsPulling());  // ...and so did the piece
    EXPECT_TRUE(LevelManager::Instance()->IsInputLocked);
}

}  // namespace
