// The cable car in a fixture: it waits for its tap, carries the doll's holder at the offset she had
// from it, reports the path end once; the doll's skateboard faces the way the car goes, tested at most
// every 0.1 s and first against the zero position; without a board nothing mirrors and the trail stays.
#include <gtest/gtest.h>

#include "engine/anim/SplineFollower.h"
#include "engine/core/Node.h"
#include "engine/core/building/BuildScope.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/storage/Prefs.h"
#include "environments/EnvironmentBase.h"
#include "environments/skiing/EnvironmentSkiingCablecar.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "tests/support/GameHarness.h"

using engine::Node;

namespace {

class Cablecar : public ::testing::Test {
protected:
    // The car runs from (3, 3) to (-1, 0) in 2 s: down the slope in -x, on the positive side of zero.
    static constexpr float Seconds = 2;

    void SetUp() override {
        engine::Prefs::SetInt("HighScoreLevel", 2);  // a returning player: no level is built on entering Main
        h.LoadScene("Main");
        engine::BuildScope scope;
        Node* root = Node::Create("Slope");
        Node* carNode = Node::Create("Cable Car", root);
        car = carNode->AddComponent<EnvironmentSkiingCablecar>();
        auto* box = carNode->AddComponent<engine::BoxCollider>();
        box->SetSize({1, 1, 0.4f});
        car->SelfCollider = box;
        follower = carNode->AddComponent<engine::SplineFollower>();
        follower->worldSpace = false;
        follower->followDuration = Seconds;
        follower->SetPoints({{3, 3, 0}, {-1, 0, 0}});
        car->Follower = follower;
        carrier = Node::Create("Doll Holder", root);
        carrier->SetLocalPosition({3, 1.5f, 0});
        car->_dollParent = carrier;
        trail = Node::Create("Ski Trail", root);
        trail->SetLocalPosition({-4, -4, 0});
        car->_trail = trail;
    }

    // A worn board: the piece itself stays off, as worn pieces are once the dressing is over.
    engine::SpriteRenderer* WearBoard() {
        Node* piece = Node::Create("Skateboard");
        piece->SetActive(false);
        auto* cloth = piece->AddComponent<ClothPiece>();
        Node* art = Node::Create("Skateboard Art", piece);
        cloth->_spriteRenderer = art->AddComponent<engine::SpriteRenderer>();
        LevelManager::Instance()->SkateBoard = cloth;
        return cloth->_spriteRenderer.Get();
    }

    void Arm() { EnvironmentBase::OnEnvironmentActions.Raise(); }
    void TapCar() { h.TapAt(h.ScreenPointOf(*car->GetNode())); }

    GameHarness h;
    EnvironmentSkiingCablecar* car = nullptr;
    engine::SplineFollower* follower = nullptr;
    Node* carrier = nullptr;
    Node* trail = nullptr;
};

TEST_F(Cablecar, WaitsForItsTapThenCarriesTheDollAtHerOffsetToThePathEnd) {
    int done = 0;
    auto sub = EnvironmentSkiingCablecar::OnSkiiDone.Subscribe([&done] { ++done; });
    Arm();
    h.Advance(1);
    EXPECT_EQ(car->GetNode()->Position(), glm::vec3(3, 3, 0));  // the engine's follower would have left
    TapCar();
    h.Advance(0.8);
    glm::vec3 offset = carrier->Position() - car->GetNode()->Position();
    float frameStep = 5.0f / Seconds / 60 * 1.5f;  // the car moves after the physics step in a frame
    EXPECT_NEAR(offset.x, 0, frameStep);
    EXPECT_NEAR(offset.y, -1.5f, frameStep);
    h.Advance(Seconds);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(carrier->Position().x, -1, 1e-4f);
    EXPECT_NEAR(carrier->Position().y, -1.5f, 1e-4f);
    h.Advance(1);
    EXPECT_EQ(done, 1);
}

TEST_F(Cablecar, WithoutABoardNothingMirrorsAndTheTrailStaysPut) {
    Arm();
    TapCar();
    h.Advance(Seconds + 0.5);
    EXPECT_EQ(trail->Position(), glm::vec3(-4, -4, 0));
}

TEST_F(Cablecar, TheBoardFacesTheCarsWayTestedAtMostEveryTenthOfASecondFirstAgainstZero) {
    engine::SpriteRenderer* board = WearBoard();
    Arm();
    // The car moves in -x, but the first test compares with the zero position, and it sits at x > 0.
    // Each frame holds one physics step at most, so the frame tells when a test flipped the board.
    double mirroredAt = -1, straightAt = -1;
    auto look = [&] {
        if (board->FlipX() && mirroredAt < 0) mirroredAt = engine::Time::fixedTime;
        if (!board->FlipX() && mirroredAt >= 0 && straightAt < 0) straightAt = engine::Time::fixedTime;
    };
    glm::vec2 at = h.ScreenPointOf(*car->GetNode());
    h.Press(at);
    look();
    h.Release(at);
    for (int frame = 0; frame < 60 && straightAt < 0; ++frame) {
        look();
        h.Frames(1);
    }
    ASSERT_GE(mirroredAt, 0) << "the first test did not mirror the board";
    ASSERT_GE(straightAt, 0) << "no later test turned the board back";
    EXPECT_EQ(trail->Position(), board->GetNode()->Position());
    EXPECT_GE(straightAt - mirroredAt, 0.1 - 1e-4);  // no second test within 0.1 s
    EXPECT_LT(straightAt - mirroredAt, 0.15);        // and the next one finds the car going in -x
    h.Advance(0.5);
    EXPECT_FALSE(board->FlipX());
}

}  // namespace
