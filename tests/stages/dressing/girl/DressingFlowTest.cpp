// A first launch played as a player would: the doll selection, the paper pull and the bubbles, the
// wardrobe book, wearing, swapping and taking off pieces, page turns, the next button and the carry of
// the dressed doll into the environment; and the fetch's cancel and return paths.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "bridge/BridgeMessages.h"
#include "bridge/android/SimulatedJavaSide.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/EnvironmentBase.h"
#include "framework/managers/GameManagerBase.h"
#include "framework/managers/InputManager.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "stages/dressing/girl/WardrobeBookController.h"
#include "stages/hands/HandController.h"
#include "stages/selection/DollController.h"
#include "tests/support/DressingPlay.h"

using engine::Node;

namespace {

bool IsWorn(const ClothPiece* piece) {
    auto* level = LevelManager::Instance();
    if (!level) return false;
    for (const auto& worn : level->WornClothes())
        if (worn.Get() == piece) return true;
    return false;
}

// The saved state of one piece in "ClothStates", or -1 when it is not listed.
int SavedState(const std::string& name) {
    auto json = nlohmann::json::parse(engine::Prefs::GetString("ClothStates", "{}"), nullptr, false);
    if (!json.is_object() || !json.contains("ClothDatas")) return -1;
    for (const auto& entry : json["ClothDatas"])
        if (entry.value("Name", "") == name) return entry.value("State", false) ? 1 : 0;
    return -1;
}

class DressingFlow : public ::testing::Test, protected DressingPlay {};

TEST_F(DressingFlow, FirstLaunchDressesTheChosenDollAndCarriesHerIntoTheEnvironment) {
    ASSERT_TRUE(BootToSelection());
    auto* game = TulvoSDK::GameManagerBase::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_NE(game->GameState, TulvoSDK::eGameState::Playing);

    // The doll: the game starts on the tap; at the hand's hold she is chosen and the others go.
    ASSERT_TRUE(ChooseDoll(1));
    EXPECT_EQ(game->GameState, TulvoSDK::eGameState::Playing);
    EXPECT_EQ(h.PrefInt("SelectedDoll", -1), 1);
    h.Advance(0.5);
    EXPECT_FALSE(Doll(0)->GetNode()->ActiveSelf());
    EXPECT_FALSE(Doll(2)->GetNode()->ActiveSelf());
    EXPECT_NEAR(Doll(1)->GetNode()->Position().x, 0, 1e-3);

    // The paper is swiped away, the bubbles play, the book opens and turns to its first spread.
    ASSERT_TRUE(PullPaperAndWaitForBook());
    EXPECT_TRUE(Doll(1)->IsPulled());
    EXPECT_TRUE(Doll(1)->_popupControllers[0]->GetNode()->ActiveSelf());
    auto* level = LevelManager::Instance();
    EXPECT_EQ(level->ActiveStage, eStages::Dressing);
    EXPECT_EQ(h.LogCount("OpenPlaque adName:level_win"), 0);  // the first turn asks for no interstitial

    // Wear two pieces, take one off by a tap.
    ClothPiece* socks = Piece("Wardrobe1_Socks1");
    ClothPiece* shoe = Piece("Wardrobe1_Shoe1");
    ASSERT_TRUE(socks && shoe);
    ASSERT_TRUE(Wear(*socks));
    EXPECT_TRUE(IsWorn(socks));
    EXPECT_EQ(socks->GetNode()->Parent(), level->ActiveDollBase());
    ASSERT_TRUE(Wear(*shoe));
    h.TapAt(h.ScreenPointOf(*socks->GetNode()));
    h.Advance(1);
    EXPECT_FALSE(socks->IsPlaced());
    EXPECT_FALSE(IsWorn(socks));
    EXPECT_EQ(socks->GetNode()->Parent(), socks->_initialParent.Get());

    // A swipe turns the page, and this turn asks for the interstitial.
    SwipeHorizontal(-400);
    ASSERT_TRUE(h.AdvanceUntil([this] { return Book()->TurnCount() == 2; }, 2));
    ASSERT_TRUE(WaitForTurnEnd());
    EXPECT_EQ(Book()->CurrentSpread(), 0);
    EXPECT_EQ(h.LogCount("OpenPlaque adName:level_win"), 1);

    // A shoe of the same slot sends the worn one back; three pieces make the stage ready.
    ClothPiece* otherShoe = Piece("Wardrobe0_Shoe0");
    ClothPiece* top = Piece("Wardrobe0_Top0");
    ClothPiece* bottom = Piece("Wardrobe0_Bottom0");
    ASSERT_TRUE(otherShoe && top && bottom);
    ASSERT_TRUE(PressAndHold(*otherShoe));
    MoveFingerTo(h.ScreenPointOf(*otherShoe->TargetPos()->GetNode()), 12);
    while (shoe->IsPlaced() && !otherShoe->IsPlaced()) FollowTarget(*otherShoe, 1);
    ReleaseFinger();
    ASSERT_TRUE(h.AdvanceUntil([&] { return !shoe->IsPlaced(); }, 2));
    EXPECT_TRUE(level->IsInputLocked);  // the swap keeps the lock until the new shoe reports
    ASSERT_TRUE(h.AdvanceUntil([&] { return !level->IsInputLocked; }, 2));
    EXPECT_TRUE(IsWorn(otherShoe));
    EXPECT_FALSE(IsWorn(shoe));
    ASSERT_TRUE(Wear(*top));
    ASSERT_TRUE(Wear(*bottom));
    EXPECT_EQ(level->WornClothes().size(), 3u);

    // The next button opens; its tap completes the stage and the left hand carries her in.
    Node* next = Book()->_nextStageButton.Get();
    ASSERT_NE(next, nullptr);
    int carried = 0;
    bool second = true;
    auto sub = DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe([&](bool isSecond) {
        ++carried;
        second = isSecond;
    });
    ASSERT_TRUE(h.AdvanceUntil([next] { return next->GetComponent<engine::Collider>()->IsLive(); }, 2));
    h.TapAt(h.ScreenPointOf(*next));
    ASSERT_TRUE(h.AdvanceUntil([&] { return carried > 0; }, 8));
    EXPECT_EQ(carried, 1);
    EXPECT_FALSE(second);
    EXPECT_EQ(level->ActiveStage, eStages::Environment);
    ASSERT_NE(level->ActiveEnvironment(), nullptr);
    EXPECT_EQ(Doll(1)->GetNode()->Parent(), level->ActiveEnvironment()->DollTargetPos.Get());
}

TEST_F(DressingFlow, ALockedPieceBoughtWithExactlyItsPriceIsSavedAtTheGameReset) {
    ASSERT_TRUE(ReachDressing());
    auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
    prefs->SetMidLevelCoins(100);  // the level's coins so far, stage rewards included
    ClothPiece* locked = Piece("Wardrobe1_Top3");
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(locked->IsLocked());
    EXPECT_EQ(SavedState("Wardrobe1_Top3"), 0);  // written locked when first shown
    ASSERT_EQ(prefs->MidLevelCoins(), 100);

    h.TapAt(h.ScreenPointOf(*locked->GetNode()));
    h.Advance(0.5);
    EXPECT_FALSE(locked->IsLocked());
    EXPECT_EQ(prefs->MidLevelCoins(), 0);
    EXPECT_EQ(locked->UnlockHUD(), nullptr);  // the price marker went back to the pool
    EXPECT_EQ(SavedState("Wardrobe1_Top3"), 0);
    EXPECT_NE(h.PrefInt("CoinsAmount"), 0);

    TulvoSDK::GameManagerBase::Instance()->ResetGame();
    EXPECT_EQ(SavedState("Wardrobe1_Top3"), 1);
    EXPECT_EQ(h.PrefInt("CoinsAmount"), 0);
}

TEST_F(DressingFlow, TooFewCoinsLeaveThePieceLockedAndTheCoinsUntouched) {
    ASSERT_TRUE(ReachDressing());
    TulvoSDK::PlayerPrefManager::Instance()->SetMidLevelCoins(99);
    ClothPiece* locked = Piece("Wardrobe1_Top3");
    ASSERT_NE(locked, nullptr);
    h.TapAt(h.ScreenPointOf(*locked->GetNode()));
    h.Advance(0.5);
    EXPECT_TRUE(locked->IsLocked());
    EXPECT_EQ(TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins(), 99);
    EXPECT_FALSE(LevelManager::Instance()->IsInputLocked);
}

TEST_F(DressingFlow, AVideoWatchedForAPieceThatIsGoneStillSavesItsUnlock) {
    ASSERT_TRUE(ReachDressing());
    h.Android().SetAdReady("skin_mfzs", true);
    ClothPiece* piece = Piece("Wardrobe1_Bottom3");
    ASSERT_TRUE(piece && piece->IsLocked() && piece->_isRV);
    h.TapAt(h.ScreenPointOf(*piece->GetNode()));
    engine::Engine::Destroy(piece->GetNode());
    ASSERT_TRUE(h.AdvanceUntil([] { return SavedState("Wardrobe1_Bottom3") == 1; }, 5));
}

TEST_F(DressingFlow, AVideoAnsweredAfterTheTimeoutUnlocksOnePieceForTwoRequests) {
    ASSERT_TRUE(ReachDressing());
    h.Android().SetAdReady("skin_mfzs", true);
    h.Android().NeverAnswer("openAd");  // the SDK stays silent past the facade's timeout
    // The open spread's video piece, and a locked coin piece offered for a video as well.
    ClothPiece* first = Piece("Wardrobe1_Bottom3");
    ClothPiece* second = Piece("Wardrobe1_Top3");
    ASSERT_TRUE(first && first->IsLocked() && first->_isRV);
    ASSERT_TRUE(second && second->IsLocked());
    second->_isRV = true;

    h.TapAt(h.ScreenPointOf(*first->GetNode()));
    h.Advance(125);  // past the 120 s answer timeout
    h.TapAt(h.ScreenPointOf(*second->GetNode()));
    h.Advance(0.5);
    int videos = 0;
    for (const auto& call : h.Android().CallsTo("openAd")) videos += call.ArgText(0) == "skin_mfzs";
    ASSERT_EQ(videos, 2);
    const std::string answer = R"({"adName":"skin_mfzs","adResult":0,"ecpm":3,"isPlayAgain":1})";
    Zeph::BridgeMessages::Deliver("ADManager", "VideoCallBack", answer);  // the first video, late
    h.Advance(0.5);
    Zeph::BridgeMessages::Deliver("ADManager", "VideoCallBack", answer);  // the second, no one waits any more
    h.Advance(0.5);
    EXPECT_TRUE(first->IsLocked());
    EXPECT_FALSE(second->IsLocked());
}

TEST_F(DressingFlow, AWornBagStaysInTheSummerSceneAfterTheCarry) {
    h.LoadScene("Main");
    auto* level = LevelManager::Instance();
    level->ActiveEnvironmentType = eEnvironments::Summer;
    level->Init();  // the summer level: dressing first, on the dressing doll
    ASSERT_TRUE(h.AdvanceUntil([this] { return Book() && Book()->TurnCount() >= 1; }, 5));
    ASSERT_TRUE(WaitForTurnEnd());
    ASSERT_EQ(Book()->CurrentSpread(), 1);
    ClothPiece* bag = Piece("Wardrobe5_Bag2");
    ClothPiece* bottom = Piece("Wardrobe5_Socks2");
    ClothPiece* shoe = Piece("Wardrobe5_Shoe2");
    ASSERT_TRUE(bag && bottom && shoe);
    for (ClothPiece* piece : {bag, bottom, shoe}) ASSERT_TRUE(Wear(*piece)) << piece->GetNode()->Name();
    Node* next = Book()->_nextStageButton.Get();
    ASSERT_TRUE(h.AdvanceUntil([next] { return next->GetComponent<engine::Collider>()->IsLive(); }, 2));
    int carried = 0;
    auto sub = DollMoveToEnvironment::OnDollMovedToEnvironment.Subscribe([&](bool) { ++carried; });
    h.TapAt(h.ScreenPointOf(*next));
    ASSERT_TRUE(h.AdvanceUntil([&] { return carried > 0; }, 8));
    ASSERT_NE(level->ActiveEnvironment(), nullptr);
    EXPECT_EQ(bag->GetNode()->Parent(), level->ActiveEnvironment()->GetNode());
    EXPECT_EQ(shoe->GetNode()->Parent(), level->ActiveDollBase());
}

TEST_F(DressingFlow, LiftingTheFingerBeforeTheHoldCancelsTheFetch) {
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Piece("Wardrobe1_Socks1");
    ASSERT_NE(socks, nullptr);
    glm::vec3 home = socks->GetNode()->Position();
    glm::vec2 at = h.ScreenPointOf(*socks->GetNode());
    h.Press(at);
    EXPECT_TRUE(socks->IsPulling());
    EXPECT_TRUE(LevelManager::Instance()->IsInputLocked);
    h.Release(at);
    EXPECT_FALSE(socks->IsPulling());
    EXPECT_FALSE(LevelManager::Instance()->IsInputLocked);
    h.Advance(1);
    EXPECT_FALSE(socks->IsDragging());
    EXPECT_FALSE(LevelManager::Instance()->IsHandBusy);
    EXPECT_NEAR(glm::distance(socks->GetNode()->Position(), home), 0, 1e-3);
    EXPECT_FALSE(HandController::Instance()->IsRightHandShown());
}

TEST_F(DressingFlow, APiecePulledWithNoDollToGoToGoesHomeWithItsBackCopyAtRest) {
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Piece("Wardrobe1_Socks1");
    ASSERT_NE(socks, nullptr);
    engine::Node* copy = socks->ConnectedPiece();
    ASSERT_NE(copy, nullptr);
    glm::vec3 home = socks->GetNode()->Position();
    auto* level = LevelManager::Instance();
    level->SetActiveDoll(nullptr);
    glm::vec2 at = h.ScreenPointOf(*socks->GetNode());
    h.Press(at);
    h.Frames(5);
    EXPECT_GT(copy->LocalScale().x, 1.01f);                               // the tap grew it with the piece
    ASSERT_TRUE(h.AdvanceUntil([&] { return !socks->IsPulling(); }, 3));  // the hand holds it: the pull
    h.Release(at);
    ASSERT_TRUE(h.AdvanceUntil([&] { return !level->IsInputLocked && !level->IsHandBusy; }, 3));
    h.Advance(1);
    EXPECT_TRUE(h.LogContains("Wardrobe1_Socks1 has no doll to go to"));
    EXPECT_FALSE(socks->IsDragging());
    EXPECT_NEAR(glm::distance(socks->GetNode()->Position(), home), 0, 1e-3);
    EXPECT_NEAR(copy->LocalScale().x, 1, 1e-3);
}

TEST_F(DressingFlow, ReleasingAfterTheHoldFarFromTheTargetSendsThePieceHome) {
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Piece("Wardrobe1_Socks1");
    ASSERT_NE(socks, nullptr);
    glm::vec3 home = socks->GetNode()->Position();
    ASSERT_TRUE(PressAndHold(*socks));
    MoveFingerTo(Finger() + glm::vec2(-350, 500), 10);  // up and to the left, away from its target
    h.Frames(20);
    EXPECT_GT(glm::distance(socks->GetNode()->Position(), home), 1.5f);
    ReleaseFinger();
    ASSERT_TRUE(h.AdvanceUntil([&] { return !LevelManager::Instance()->IsInputLocked; }, 3));
    EXPECT_FALSE(socks->IsPlaced());
    EXPECT_FALSE(socks->IsDragging());
    EXPECT_EQ(socks->GetNode()->Parent(), socks->_initialParent.Get());
    EXPECT_NEAR(glm::distance(socks->GetNode()->Position(), home), 0, 1e-3);
}

TEST_F(DressingFlow, APressBeforeTheReleaseDelayTakesThePieceUpAgain) {
    ASSERT_TRUE(ReachDressing());
    ClothPiece* socks = Piece("Wardrobe1_Socks1");
    ASSERT_NE(socks, nullptr);
    ASSERT_TRUE(PressAndHold(*socks));
    MoveFingerTo(Finger() + glm::vec2(-350, 500), 10);
    h.Frames(20);
    ReleaseFinger();
    h.Press(Finger());  // within Game.DressingStage.DelayToResetOnRelease
    h.Advance(0.6);
    EXPECT_TRUE(socks->IsDragging());
    EXPECT_FALSE(socks->IsPlaced());
    ReleaseFinger();
}

}  // namespace
