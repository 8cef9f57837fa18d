// The skiing level played through the harness: the doll's depth scale over her height on the slope,
// the ride at her offset from the car, the worn skateboard facing the car's way (tests 0.1 s apart at
// least, the first against zero) with the trail on it, "Interactable Elements" hidden under the ad
// layout and back for the capture, and the next button that ends the level.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/skiing/EnvironmentSkiing.h"
#include "environments/skiing/EnvironmentSkiingCablecar.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

class Skiing : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(p.Start(eEnvironments::Skiing));
        ASSERT_TRUE(p.PlayToEpisode());
        skiing = p.As<EnvironmentSkiing>();
        ASSERT_NE(skiing, nullptr);
        car = skiing->GetNode()->GetComponentInChildren<EnvironmentSkiingCablecar>();
        ASSERT_NE(car, nullptr);
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return car->IsArmed(); }, 3));
    }
    // A worn board: the piece itself is off, as worn pieces are once the dressing is over.
    engine::SpriteRenderer* WearBoard() {
        Node* piece = Node::Create("Test Skateboard");
        piece->SetActive(false);
        auto* cloth = piece->AddComponent<ClothPiece>();
        cloth->_spriteRenderer = Node::Create("Test Skateboard Art", piece)->AddComponent<engine::SpriteRenderer>();
        LevelManager::Instance()->SkateBoard = cloth;
        return cloth->_spriteRenderer.Get();
    }
    Node* Car() const { return car->GetNode(); }
    Node* Holder() const { return skiing->_startDoll.Get(); }

    EpisodePlay p;
    EnvironmentSkiing* skiing = nullptr;
    EnvironmentSkiingCablecar* car = nullptr;
};

TEST_F(Skiing, TheDollsScaleFollowsHerHeightBetweenTheMarkersAndStaysAtTheEndsOutside) {
    float startY = skiing->_startPosY, endY = skiing->_targetPosy;
    float startScale = skiing->_startScale, endScale = skiing->_targetScale;
    ASSERT_GT(startY, endY);
    ASSERT_NE(startScale, endScale);
    struct Case {
        const char* where;
        float y;
        float scale;
    };
    const Case cases[] = {
        {"above the start", startY + 1, startScale},
        {"half-way", (startY + endY) / 2, (startScale + endScale) / 2},
        {"below the end", endY - 1, endScale},
    };
    for (const Case& c : cases) {
        glm::vec3 at = Holder()->LocalPosition();
        Holder()->SetLocalPosition({at.x, c.y, at.z});
        p.h.Frames(1);
        EXPECT_NEAR(Holder()->LocalScale().x, c.scale, 1e-4f) << c.where;
        EXPECT_EQ(Holder()->LocalScale().x, Holder()->LocalScale().y) << c.where;
    }
}

TEST_F(Skiing, TheCarCarriesTheDollAtHerOffsetAndTheBoardFacesItsWay) {
    engine::SpriteRenderer* board = WearBoard();
    glm::vec3 offset = Holder()->Position() - Car()->Position();
    double lastFlipTest = -1;
    bool lastFlip = false;
    int tests = 0;
    glm::vec2 at = p.h.ScreenPointOf(*Car());
    p.h.Press(at);
    p.h.Release(at);
    glm::vec3 before = Car()->Position();
    EXPECT_GT(before.x, 0) << "the first test is against zero: the car must start on the positive side";
    double step = 0;
    while (car->IsRunning() && step < 20) {
        p.h.Frames(1);
        step += 1.0 / 60;
        glm::vec3 now = Car()->Position();
        // The car moves after the physics step within a frame: the holder lags by a frame or two.
        EXPECT_LT(glm::length(Holder()->Position() - now - offset), 2.5f * glm::length(now - before) + 1e-4f);
        EXPECT_GT(now.x, before.x - 1e-5f) << "the slope runs in +x";
        if (board->FlipX() != lastFlip || tests == 0) {
            if (tests > 0) {
                EXPECT_GE(engine::Time::fixedTime - lastFlipTest, 0.1 - 1e-4);
            }
            lastFlipTest = engine::Time::fixedTime;
            lastFlip = board->FlipX();
            ++tests;
        }
        EXPECT_TRUE(board->FlipX()) << "the car moves in +x";
        EXPECT_EQ(p.Deep("Ski Trail")->Position(), board->GetNode()->Position());
        before = now;
    }
    EXPECT_FALSE(car->IsRunning());
}

TEST_F(Skiing, InteractableElementsHideUnderTheAdLayoutAndTheNextButtonEndsTheLevel) {
    Node* elements = skiing->CameraTargetPos->FindChild("Interactable Elements");
    ASSERT_NE(elements, nullptr);
    EXPECT_EQ(skiing->GetNode()->Name(), "9_Skiing Environment Base Variant(Clone)");
    p.TapNode(*Car());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return p.NextButtonOpen(); }, 30));
    EXPECT_FALSE(elements->ActiveSelf());
    bool shownAtCapture = false;
    auto capture = NextStageButton::OnCaptureClick.Subscribe([&] { shownAtCapture = elements->ActiveSelf(); });
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_TRUE(shownAtCapture);
    EXPECT_EQ(p.Marks(), (std::vector<std::string>{"episode", "stars", "capture", "completed"}));
}

}  // namespace
