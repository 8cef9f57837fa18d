// The page book's turn: rest poses, faces moved under the two sorting groups and home again, the
// order swap at exactly half the configured duration, and IsRotating held until 0.15 s after the end.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "framework/config/GameConfig.h"
#include "stages/dressing/SortingGroup.h"
#include "stages/nails/NailSalonBook.h"
#include "tests/support/GameHarness.h"

using engine::Node;

namespace {

constexpr double Frame = 1.0 / 60;

class NailSalonBookTest : public ::testing::Test {
protected:
    void SetUp() override {
        harness.LoadScene("Main");
        Node* root = Node::Create("Book");
        book = root->AddComponent<NailSalonBook>();
        Node* right = Node::Create("Right Rest", root);
        Node* left = Node::Create("Left Rest", root);
        left->SetLocalEulerAngles({0, 180, 0});
        pivot = Node::Create("Pivot", root);
        nextGroup = Node::Create("Next Front", pivot)->AddComponent<SortingGroup>();
        backGroup = Node::Create("Back Front", pivot)->AddComponent<SortingGroup>();
        pivot->SetActive(false);
        book->_rotatorPivot = pivot;
        book->_startingRightTransform = right;
        book->_startingLeftTransform = left;
        book->_nextFrontSortingGroup = nextGroup;
        book->_backFrontSortingGroup = backGroup;
        rightPages = Node::Create("Right Pages", root);
        leftPages = Node::Create("Left Pages", root);
        currentRight = Face("Right 0", rightPages);
        currentLeft = Face("Left 0", leftPages);
        nextLeft = Face("Left 1", leftPages);
        nextLeft->SetActive(false);
        duration = book->TurnDuration();
        ASSERT_GT(duration, 0.1f);
    }

    Node* Face(const char* name, Node* parent) {
        Node* n = Node::Create(name, parent);
        n->SetLocalPosition({3, 1, 0});
        sprites.push_back(n->AddComponent<engine::SpriteRenderer>());
        sprites.back()->SetSortingOrder(2);
        return n;
    }
    void TurnForward() {
        book->TurnPage(
            true, currentRight, nextLeft, [this] { ++halves; }, [this] { ++fulls; }, currentLeft);
    }

    GameHarness harness;
    NailSalonBook* book = nullptr;
    Node* pivot = nullptr;
    SortingGroup* nextGroup = nullptr;
    SortingGroup* backGroup = nullptr;
    Node* rightPages = nullptr;
    Node* leftPages = nullptr;
    Node* currentRight = nullptr;
    Node* currentLeft = nullptr;
    Node* nextLeft = nullptr;
    std::vector<engine::SpriteRenderer*> sprites;
    float duration = 0;
    int halves = 0;
    int fulls = 0;
};

TEST_F(NailSalonBookTest, ForwardTurnFollowsItsTimeline) {
    TurnForward();
    // 0: the pivot is shown at the right rest pose, the faces sit under the groups at their origin,
    // and the showing face is in front.
    EXPECT_TRUE(book->IsRotating());
    EXPECT_TRUE(pivot->ActiveSelf());
    EXPECT_EQ(currentRight->Parent(), nextGroup->GetNode());
    EXPECT_EQ(nextLeft->Parent(), backGroup->GetNode());
    EXPECT_EQ(currentRight->LocalPosition(), glm::vec3(0));
    EXPECT_EQ(nextGroup->SortingOrder, 55);
    EXPECT_EQ(backGroup->SortingOrder, 45);
    EXPECT_EQ(sprites[0]->SortingOrder(), 2 + 55);  // the group lifts the face it holds

    harness.Advance(0.5 * duration - Frame);
    EXPECT_EQ(halves, 0);
    EXPECT_EQ(nextGroup->SortingOrder, 55);

    // 0.5 D: orders swapped, the old face home and hidden, the new one shown.
    harness.Advance(2 * Frame);
    EXPECT_EQ(halves, 1);
    EXPECT_EQ(nextGroup->SortingOrder, 45);
    EXPECT_EQ(backGroup->SortingOrder, 55);
    EXPECT_EQ(currentRight->Parent(), rightPages);
    EXPECT_EQ(currentRight->LocalPosition(), glm::vec3(0));
    EXPECT_FALSE(currentRight->ActiveSelf());
    EXPECT_EQ(sprites[0]->SortingOrder(), 2);  // its own order again once it has left the group
    EXPECT_TRUE(nextLeft->ActiveSelf());
    EXPECT_EQ(fulls, 0);

    // D: the new face is home, the pivot and the covered page are hidden.
    harness.Advance(0.5 * duration);
    EXPECT_EQ(fulls, 1);
    EXPECT_EQ(nextLeft->Parent(), leftPages);
    EXPECT_TRUE(nextLeft->ActiveSelf());
    EXPECT_FALSE(pivot->ActiveSelf());
    EXPECT_FALSE(currentLeft->ActiveSelf());
    EXPECT_EQ(sprites[2]->SortingOrder(), 2);
    EXPECT_TRUE(book->IsRotating());

    // D + 0.15 s: the next turn may start.
    harness.Advance(0.15 - 2 * Frame);
    EXPECT_TRUE(book->IsRotating());
    harness.Advance(3 * Frame);
    EXPECT_FALSE(book->IsRotating());
    EXPECT_EQ(halves, 1);
    EXPECT_EQ(fulls, 1);
}

TEST_F(NailSalonBookTest, BackwardTurnPutsTheOtherGroupInFrontAndNullCallbacksAreFine) {
    book->TurnPage(false, currentLeft, currentRight, {}, {}, currentRight);
    EXPECT_EQ(currentLeft->Parent(), backGroup->GetNode());
    EXPECT_EQ(nextGroup->SortingOrder, 45);
    EXPECT_EQ(backGroup->SortingOrder, 55);
    harness.Advance(duration + 0.3);
    EXPECT_FALSE(book->IsRotating());
    EXPECT_EQ(currentLeft->Parent(), leftPages);
    EXPECT_FALSE(currentLeft->ActiveSelf());
}

TEST_F(NailSalonBookTest, TurnWithoutThePageToCloseIsRefused) {
    book->TurnPage(true, currentRight, nextLeft, {}, {}, nullptr);
    EXPECT_FALSE(book->IsRotating());
    EXPECT_EQ(currentRight->Parent(), rightPages);
    EXPECT_TRUE(harness.LogContains("[NailSalonBook]"));
}

TEST_F(NailSalonBookTest, DestroyingTheBookMidTurnLeavesNothingRunning) {
    TurnForward();
    engine::Engine::Destroy(book->GetNode());
    harness.Advance(duration + 0.3);
    EXPECT_EQ(halves, 0);
    EXPECT_EQ(fulls, 0);
}

}  // namespace
