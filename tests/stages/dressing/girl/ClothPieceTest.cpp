// What the girl's pieces do unlike the other drag-and-snap pieces: the sort order read at every enable,
// the return centre kept from the page's punch, the locked branch before every other tap rule, the hair
// and home rules of the tap, and the College pull scale.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "tests/support/DressingPlay.h"

using engine::Node;

namespace {

// The play helper is a base class and not a member, so the tests call its steps and its harness h
// directly.
class ClothPieceRules : public ::testing::Test, protected DressingPlay {
protected:
    // An assert cannot be used here because the function returns a value, so a missing piece is
    // only recorded as a failure and each test asserts the pointer again before using it.
    ClothPiece* Socks() {
        ClothPiece* piece = Piece("Wardrobe1_Socks1");
        EXPECT_NE(piece, nullptr);
        return piece;
    }
};

TEST_F(ClothPieceRules, TheSortOrderIsReadAgainAtEveryEnable) {
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Socks();
    ASSERT_NE(socks, nullptr);
    auto* sprite = socks->ClothSprite();
    ASSERT_NE(sprite, nullptr);
    socks->GetNode()->SetActive(false);
    // Set while the piece is off, so only the enable on the next line can pick up 42. The later 7
    // is written with no enable after it, and the reset must therefore bring back 42 and not 7.
    sprite->SetSortingOrder(42);
    socks->GetNode()->SetActive(true);
    sprite->SetSortingOrder(7);
    socks->ResetPiece(false);
    EXPECT_EQ(sprite->SortingOrder(), 42);
}

TEST_F(ClothPieceRules, TheReturnCentreIsWhereThePagePunchedItNotWhereItWasTapped) {
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Socks();
    ASSERT_NE(socks, nullptr);
    socks->PunchScale();
    glm::vec3 punchedAt = socks->GetNode()->Position();
    // Half a unit separates the two candidates, far more than the tolerance of 1e-4, so a centre
    // taken at the tap would fail clearly.
    socks->GetNode()->SetPosition(punchedAt + glm::vec3(0.5f, 0, 0));  // the page moved it since
    ASSERT_TRUE(PressAndHold(*socks));
    EXPECT_NEAR(glm::distance(socks->InitialWorldPos(), punchedAt), 0, 1e-4);
    ReleaseFinger();
}

TEST_F(ClothPieceRules, ALockedPieceWithoutAHomeIsBoughtNotRemoved) {
    ASSERT_TRUE(ReachDressing());
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    // The balance is set to exactly what the purchase uses up: 100 before the tap and 0 after it.
    prefs->SetMidLevelCoins(100);
    ClothPiece* locked = Piece("Wardrobe1_Top3");
    ASSERT_TRUE(locked && locked->IsLocked() && !locked->_isRV);
    // The handle tells whether the piece still exists. It is asserted before the raw pointer is
    // read again, since a removed piece must not be touched.
    engine::Handle<ClothPiece> handle(locked);
    // Without a home the piece would fall under the removal rule tested below, so its survival
    // shows that the lock is looked at first.
    locked->_initialParent.Reset();
    h.TapAt(h.ScreenPointOf(*locked->GetNode()));
    h.Advance(0.5);
    ASSERT_TRUE(handle);
    EXPECT_FALSE(locked->IsLocked());
    EXPECT_EQ(prefs->MidLevelCoins(), 0);
}

// The parameter says whether the homeless piece is turned into hair.
class HomelessPiece : public ClothPieceRules, public ::testing::WithParamInterface<bool> {};

TEST_P(HomelessPiece, IsFetchedOnlyWhenItIsHair) {
    const bool hair = GetParam();
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Socks();
    ASSERT_NE(socks, nullptr);
    engine::Handle<ClothPiece> handle(socks);
    if (hair) socks->_clothType = eClothTypes::Hair;
    socks->_initialParent.Reset();
    glm::vec2 at = h.ScreenPointOf(*socks->GetNode());
    h.Press(at);
    h.Frames(2);
    // With hair the piece must survive the press; without it the handle must have gone empty. That
    // is why the pointer is used below only in the hair case.
    EXPECT_EQ(static_cast<bool>(handle), hair);
    if (hair) {
        EXPECT_TRUE(socks->IsPulling());
    }
    h.Release(at);
}

INSTANTIATE_TEST_SUITE_P(ClothPieceRules, HomelessPiece, ::testing::Bool());

TEST_F(ClothPieceRules, AWornHairPieceIgnoresATap) {
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Socks();
    ASSERT_NE(socks, nullptr);
    // The slot is changed before the piece is worn, so it is put on as hair and not turned into
    // hair afterwards.
    socks->_clothType = eClothTypes::Hair;
    ASSERT_TRUE(Wear(*socks));
    h.TapAt(h.ScreenPointOf(*socks->GetNode()));
    h.Advance(1);
    EXPECT_TRUE(socks->IsPlaced());
    // Being placed does not alone rule out a reset, so the count shows that the tap started none.
    EXPECT_EQ(socks->ResetCount(), 0);
}

struct PullScaleCase {
    eEnvironments environment;
    float scale;
};

class PullScale : public ClothPieceRules, public ::testing::WithParamInterface<PullScaleCase> {};

TEST_P(PullScale, IsLargerInCollege) {
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Socks();
    ASSERT_NE(socks, nullptr);
    // Changed only once the dressing is reached, so both cases open the same way and differ just
    // in what the pull reads.
    LevelManager::Instance()->ActiveEnvironmentType = GetParam().environment;
    ASSERT_TRUE(PressAndHold(*socks));
    // Gives the scale 0.2 s to reach its pulled value before it is measured.
    h.Advance(0.2);
    EXPECT_NEAR(socks->GetNode()->LocalScale().x, GetParam().scale, 1e-3);
    ReleaseFinger();
}

// College pulls at 0.44, a tenth more than the 0.4 expected in the Cafe.
INSTANTIATE_TEST_SUITE_P(ClothPieceRules, PullScale,
                         ::testing::Values(PullScaleCase{eEnvironments::College, 0.44f},
                                           PullScaleCase{eEnvironments::Cafe, 0.4f}));

}  // namespace
