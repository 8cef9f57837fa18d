// The dog's dressing played through the harness: the book's opening, pieces pressed and held until the
// hand has them, dragged and snapped onto the dog, a second piece of a worn slot, taking a piece off,
// and when the stage may be passed.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/dog/DogClothPiece.h"
#include "stages/dressing/dog/DogClothesManager.h"
#include "stages/dressing/dog/StageDogDressing.h"
#include "stages/hands/HandController.h"
#include "tests/support/DogPlay.h"

using engine::Node;

namespace {

// Read from the unscaled clock, so a span measured between two calls does not depend on the game's
// time scale.
double Now() { return engine::Time::unscaledTime; }

// Fixture for the dog tests. Members are built in declaration order and destroyed in reverse: h
// refers into play, so play must come first, and readySub comes last so that its callback, which
// captures this, is dropped while ready still exists.
class DogDressing : public ::testing::Test {
protected:
    DogPlay play;
    GameHarness& h = play.h;
    int ready = 0;
    engine::Subscription readySub = LevelManager::OnStageReadyToPass.Subscribe([this] { ++ready; });

    // The dog index comes last here so that it can default to 1, the dog StartDressing starts
    // with, while PieceName takes it first.
    DogClothPiece* Piece(eDogWardrobes w, eDogClothTypes slot, int dog = 1) {
        return play.Piece(play.PieceName(dog, w, slot));
    }
    // ASSERT_TRUE returns without a value when it fails, so this helper has to stay void. Such a
    // return leaves only the helper, not the test that called it.
    void StartDressing(eEnvironments environment = eEnvironments::Vet) {
        ASSERT_TRUE(play.Start(environment, 1));
        ASSERT_TRUE(play.WaitForBook());
    }
};

TEST_F(DogDressing, OutsideTheParkTheBookOpensHalfASecondAfterActivationWithoutABubble) {
    ASSERT_TRUE(play.Start(eEnvironments::Vet, 1));
    double start = Now();
    StageDogDressing* stage = play.Dressing();
    ASSERT_NE(stage, nullptr);
    Node* book = stage->_wardrobeBook.Get();
    // Copied before any time passes, to be the reference for the check that the book has not
    // started moving.
    glm::vec3 closed = book->LocalPosition();
    // Stops at 0.45 s, three frames of 1/60 s short of the delay, so small timing differences
    // cannot reach the start of the slide.
    h.Advance(0.5 - 0.05);
    EXPECT_EQ(book->LocalPosition(), closed);
    ASSERT_TRUE(play.WaitForBook());
    // The parts add up to 1.6 s, and the tolerance of 3/60 accepts 1.55 to 1.65 s. The start was
    // read right after Start returned, so the delay is part of the span.
    EXPECT_NEAR(Now() - start, 0.5 + 0.3 + 0.8, 3.0 / 60);  // the delay, the slide in, the page turn
    EXPECT_FALSE(stage->_popupController->GetNode()->ActiveSelf());
    EXPECT_FLOAT_EQ(book->LocalPosition().x, 2.0f);
    EXPECT_FALSE(stage->_covers->ActiveSelf());
    EXPECT_TRUE(stage->_rotatedPage->ActiveSelf());
    EXPECT_TRUE(stage->_nextButton->ActiveSelf());
    EXPECT_TRUE(stage->_tutorialHand->ActiveSelf());
    EXPECT_TRUE(stage->_sortingGroups.empty());
    // Only the chosen dog's pages.
    EXPECT_TRUE(Piece(eDogWardrobes::Casual1, eDogClothTypes::Head)->GetNode()->ActiveInHierarchy());
    EXPECT_FALSE(Piece(eDogWardrobes::Casual1, eDogClothTypes::Head, 0)->GetNode()->ActiveInHierarchy());
}

// The order is shown by checking the book twice: it is still unaligned when the bubble appears and
// again when the bubble has gone. Only then does the test wait for the book.
TEST_F(DogDressing, InTheParkTheBubbleComesFirst) {
    ASSERT_TRUE(play.Start(eEnvironments::Park, 1));
    StageDogDressing* stage = play.Dressing();
    Node* bubble = stage->_popupController->GetNode();
    ASSERT_TRUE(h.AdvanceUntil([&] { return bubble->ActiveSelf(); }, 3));
    EXPECT_FALSE(stage->IsBookAligned());
    ASSERT_TRUE(h.AdvanceUntil([&] { return !bubble->ActiveSelf(); }, 10));
    EXPECT_FALSE(stage->IsBookAligned());
    ASSERT_TRUE(play.WaitForBook());
}

TEST_F(DogDressing, APieceIsHeldDraggedAndSnappedOntoTheDog) {
    StartDressing();
    DogClothPiece* head = Piece(eDogWardrobes::Casual1, eDogClothTypes::Head);
    ASSERT_NE(head->TargetPos(), nullptr) << "the same-named target on the dressed dog";
    // The page must be read before the drag, since snapping changes the parent. The last check
    // compares it with the dog's node, so the parent match cannot pass merely because the two were
    // the same node from the start.
    Node* page = head->GetNode()->Parent();
    ASSERT_TRUE(play.PressAndHold(*head)) << "held once the hand's Holded event has run";
    EXPECT_TRUE(LevelManager::Instance()->IsInputLocked);
    play.DragOntoTarget(*head);
    // Waits for both the placement and the release of the input lock, so the checks below see the
    // finished snap and not a state in the middle of it.
    ASSERT_TRUE(h.AdvanceUntil([&] { return head->IsPlaced() && !LevelManager::Instance()->IsInputLocked; }, 3));
    Node* dog = LevelManager::Instance()->ActiveDogBase();
    EXPECT_EQ(head->GetNode()->Parent(), dog->Child(0));
    // World positions are compared, so the result does not depend on which parent the piece and
    // its target each hang from.
    EXPECT_LT(glm::distance(head->GetNode()->Position(), head->TargetPos()->GetNode()->Position()), 1e-3f);
    EXPECT_EQ(head->_spriteRenderer->SortingOrder(), head->TargetPos()->SortingOrder());
    EXPECT_EQ(play.Clothes()->WornClothes.size(), 1u);
    EXPECT_EQ(ready, 0) << "one piece is not enough";
    EXPECT_NE(page, dog->Child(0));
}

TEST_F(DogDressing, LiftingTheFingerBeforeTheHoldCancelsTheFetch) {
    StartDressing();
    DogClothPiece* top = Piece(eDogWardrobes::Casual1, eDogClothTypes::Top);
    glm::vec2 at = h.ScreenPointOf(*top->GetNode());
    h.Press(at);
    // Nothing advances the clock between press and release here, so the finger is up before the
    // hold can complete.
    h.Release(at);
    EXPECT_FALSE(LevelManager::Instance()->IsInputLocked);
    // A further second gives a fetch that was not cancelled time to show itself as a drag or a
    // placement.
    h.Advance(1);
    EXPECT_FALSE(top->IsDragging());
    EXPECT_FALSE(top->IsPlaced());
}

TEST_F(DogDressing, APieceWithoutATargetOnTheDogIsNotFetched) {
    StartDressing();
    DogClothPiece* top = Piece(eDogWardrobes::Casual2, eDogClothTypes::Top);
    // The rename has to come first, because the node is reached through TargetPos() and the next
    // line clears that pointer. With the name changed too, a search by the piece's name cannot
    // find the target again.
    top->TargetPos()->GetNode()->SetName("renamed");
    top->_targetPos = nullptr;
    // A false result means the piece was not held within the given limit. The finger is still down
    // at that point, so the test lifts it itself before looking at the lock and the hand.
    EXPECT_FALSE(play.PressAndHold(*top, 1));
    h.Release(h.ScreenPointOf(*top->GetNode()));
    EXPECT_FALSE(LevelManager::Instance()->IsInputLocked);
    EXPECT_FALSE(HandController::Instance()->IsRightHandShown());
    EXPECT_TRUE(h.LogContains(top->GetNode()->Name() + " has no target on the dog"));
}

TEST_F(DogDressing, TwoSlotsMakeItReadyAndItStaysReadyWhenAPieceComesOff) {
    StartDressing();
    DogClothPiece* head = Piece(eDogWardrobes::Casual1, eDogClothTypes::Head);
    DogClothPiece* shoes = Piece(eDogWardrobes::Casual1, eDogClothTypes::Shoes);
    ASSERT_TRUE(play.Wear(*head));
    ASSERT_TRUE(play.Wear(*shoes));
    // Exactly one event for two pieces: the count would be 0 if the second slot did not complete
    // the set, and 2 if each piece raised it.
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(play.Clothes()->IsReady());
    ASSERT_TRUE(
        h.AdvanceUntil([&] { return play.Dressing()->_nextButton->GetComponent<NextStageButton>()->IsOpen(); }, 1));
    // A tap on a worn piece takes it off; the stage stays passable.
    h.TapAt(h.ScreenPointOf(*shoes->GetNode()));
    ASSERT_TRUE(h.AdvanceUntil([&] { return !shoes->IsPlaced(); }, 1));
    // The wait comes after the piece is already off, so a delayed withdrawal of readiness would be
    // seen by the checks that follow.
    h.Advance(1);
    EXPECT_EQ(play.Clothes()->WornClothes.size(), 1u);
    EXPECT_TRUE(play.Clothes()->IsReady());
    EXPECT_TRUE(play.Dressing()->_nextButton->GetComponent<NextStageButton>()->IsOpen());
    EXPECT_TRUE(play.TapNextButton());
    // The checks on the button show only its state; reaching the Environment stage shows that the
    // tap really passes the level on with one piece left.
    ASSERT_TRUE(h.AdvanceUntil([] { return LevelManager::Instance()->ActiveStage == eStages::Environment; }, 2));
}

TEST_F(DogDressing, APieceOfAWornSlotSendsTheFirstBackToItsPage) {
    StartDressing();
    DogClothPiece* first = Piece(eDogWardrobes::Casual1, eDogClothTypes::Head);
    DogClothPiece* second = Piece(eDogWardrobes::Casual2, eDogClothTypes::Head);
    // Page and local position are taken before anything is worn, because wearing gives the piece
    // another parent.
    Node* firstPage = first->GetNode()->Parent();
    glm::vec3 firstHome = first->GetNode()->LocalPosition();
    ASSERT_TRUE(play.Wear(*first));
    ASSERT_TRUE(play.Wear(*second));
    EXPECT_FALSE(first->IsPlaced());
    EXPECT_EQ(first->GetNode()->Parent(), firstPage);
    // A local position says something only relative to its parent, so this check relies on the one
    // above it having found the same page.
    EXPECT_LT(glm::distance(first->GetNode()->LocalPosition(), firstHome), 1e-3f);
    // An assert and not an expect, since the next line indexes element 0 and must not run on an
    // empty list.
    ASSERT_EQ(play.Clothes()->WornClothes.size(), 1u);
    EXPECT_EQ(play.Clothes()->WornClothes[0].Get(), second);
    EXPECT_EQ(ready, 0) << "the same slot twice is one worn piece";
}

}  // namespace
