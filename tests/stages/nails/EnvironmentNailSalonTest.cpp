// The nail salon played through the harness with pieces pressed and held: the table, the two tools in
// either order, the design pages, designs on every finger, a design tapped off and placed again, the
// photo shoot's likes and the environment's completion.
#include <gtest/gtest.h>

#include "content/moves/SalonMoves.h"
#include "content/salon/NailSalonContent.h"
#include "engine/core/Node.h"
#include "engine/core/building/Templates.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/cameras/Camera.h"
#include "engine/ui/graphics/Text.h"
#include "framework/config/GameConfig.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/DollMoveToEnvironment.h"
#include "stages/hands/HandDraggableObject.h"
#include "stages/nails/EnvironmentNailSalon.h"
#include "stages/nails/EnvironmentNailSalonTable.h"
#include "stages/nails/NailPhotoshootScene.h"
#include "stages/nails/NailPiece.h"
#include "stages/nails/NailSalonBook.h"
#include "stages/nails/NailSalonCompleteButton.h"
#include "stages/nails/NailSalonHand.h"
#include "stages/nails/NailSalonRasp.h"
#include "stages/nails/NailSalonSoap.h"
#include "tests/support/GameHarness.h"
#include "tests/support/PlayMoves.h"

using engine::Node;

namespace {

class NailSalon : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::SetInt("HighScoreLevel", 2);  // a returning player: no level is built on entering Main
        harness.LoadScene("Main");
        LevelManager::Instance()->ActiveEnvironmentType = eEnvironments::NailSalon;
        NailSalonContent::Register();
        root = engine::Templates::Instantiate(NailSalonContent::TemplateName);
        ASSERT_NE(root, nullptr);
        if (auto* cam = engine::Camera::Main()) {
            glm::vec3 c = cam->GetNode()->Position();
            root->SetPosition({c.x, c.y, 0});
        }
        salon = root->GetComponent<EnvironmentNailSalon>();
        ready = LevelManager::OnStageReadyToPass.Subscribe([this] { ++readyCount; });
        enough = NailSalonHand::OnEnoughNailPlaced.Subscribe([this] { ++enoughCount; });
        DollMoveToEnvironment::OnDollMovedToEnvironment.Raise(false);
        harness.Advance(TulvoSDK::GameConfig::Instance()->Game.EnvironmentStage.DelayAutoInteraction + 0.1);
        EXPECT_FALSE(salon->_environmentNailSalonTable->IsArmed());  // the welcome bubbles come first
        ASSERT_TRUE(Wait([&] { return salon->_environmentNailSalonTable->IsArmed(); }, 10));
    }

    Node* Deep(const std::string& name) const { return root->FindDeep(name); }
    glm::vec2 At(const std::string& name) const { return harness.ScreenPointOf(*Deep(name)); }
    bool Wait(const std::function<bool()>& done, double limit = 5) { return harness.AdvanceUntil(done, limit); }

    void OpenDesignScene() {
        harness.TapAt(At("Table"));
        ASSERT_TRUE(Wait([&] { return Deep("Design Scene")->ActiveSelf(); }));
        harness.Advance(1);
    }
    // The scripted player's move: the tool over the customer's hand until it has done its work.
    template <class Tool>
    void UseTool(const std::string& name) {
        auto* tool = Deep(name)->GetComponent<Tool>();
        ASSERT_TRUE(PlayMove(harness, moves::UseNailTool(*tool, *Deep("Customer Hand")))) << name << " never finished";
        EXPECT_TRUE(tool->IsUsed()) << name;
        harness.Advance(1.5);
    }
    // The scripted player's move: a design over its finger, let go once it sits there.
    void PlaceNail(int set, eFingers finger) {
        std::string name = NailSalonContent::PieceName(set, static_cast<int>(finger));
        auto* piece = Deep(name)->GetComponent<NailPiece>();
        ASSERT_TRUE(PlayMove(harness, moves::PlaceNailDesign(*piece))) << name << " was never placed";
        ASSERT_TRUE(piece->IsPlaced()) << name << " did not snap";
        harness.Advance(1);
    }
    void TapNailOff(int set, eFingers finger) {
        harness.TapAt(harness.ScreenPointOf(*Deep(NailSalonContent::PieceName(set, static_cast<int>(finger)))));
        harness.Advance(1);
    }
    NailSalonHand* Hand() const { return salon->NailHand(); }

    GameHarness harness;
    Node* root = nullptr;
    EnvironmentNailSalon* salon = nullptr;
    int readyCount = 0;
    int enoughCount = 0;
    engine::Subscription ready;
    engine::Subscription enough;
};

TEST_F(NailSalon, TheTableOpensTheDesignSceneOnlyOnceArmed) {
    EXPECT_TRUE(Deep("First Scene")->ActiveSelf());
    EXPECT_FALSE(Deep("Design Scene")->ActiveSelf());
    OpenDesignScene();
    EXPECT_FALSE(Deep("First Scene")->ActiveSelf());
}

// Soap first or file first: the book turns only after the second tool has finished.
TEST_F(NailSalon, TheBookWaitsForBothToolsInEitherOrder) {
    for (bool soapFirst : {true, false}) {
        SCOPED_TRACE(soapFirst ? "soap first" : "file first");
        if (!soapFirst) {
            engine::Engine::Destroy(root);
            harness.Advance(0.1);
            SetUp();
        }
        OpenDesignScene();
        if (soapFirst)
            UseTool<NailSalonSoap>("Soap");
        else
            UseTool<NailSalonRasp>("Rasp");
        EXPECT_EQ(salon->StageIndex(), 0);
        harness.Swipe(SwipeDirection::Left);
        harness.Advance(1);
        EXPECT_EQ(salon->StageIndex(), 0) << "a swipe before both tools are done turned a page";
        if (soapFirst)
            UseTool<NailSalonRasp>("Rasp");
        else
            UseTool<NailSalonSoap>("Soap");
        ASSERT_TRUE(Wait([&] { return salon->StageIndex() == 1; }, 3));
        EXPECT_FALSE(Hand()->_selfCollider->Enabled());
    }
}

// Swipes turn between the design pages only: never back to the cleaning page, never past the last;
// the swipe hint follows a press everywhere but on pages 0 and 3.
TEST_F(NailSalon, SwipesStayOnTheDesignPagesAndTheHintSkipsPagesZeroAndThree) {
    OpenDesignScene();
    Node* hint = Deep("Swipe Hint");
    float period = TulvoSDK::GameConfig::Instance()->Game.DressingStage.SwipeHintOpenPeriod;
    harness.TapAt({100, 100});
    harness.Advance(period + 0.2);
    EXPECT_FALSE(hint->ActiveSelf()) << "page 0";
    UseTool<NailSalonSoap>("Soap");
    UseTool<NailSalonRasp>("Rasp");
    ASSERT_TRUE(Wait([&] { return salon->StageIndex() == 1; }, 3));
    auto swipe = [&](SwipeDirection d) {
        harness.Swipe(d);
        harness.Advance(salon->_nailSalonBook->TurnDuration() + 0.3);
    };
    swipe(SwipeDirection::Right);
    EXPECT_EQ(salon->StageIndex(), 1);
    EXPECT_FALSE(hint->ActiveSelf());
    harness.Advance(period);
    EXPECT_TRUE(hint->ActiveSelf()) << "page 1";
    swipe(SwipeDirection::Left);
    EXPECT_EQ(salon->StageIndex(), 2);
    EXPECT_FALSE(hint->ActiveSelf()) << "a press closes the hint";
    swipe(SwipeDirection::Left);
    ASSERT_EQ(salon->StageIndex(), 3);
    harness.Advance(period + 0.2);  // also past the hint armed by the press that turned to this page
    EXPECT_FALSE(hint->ActiveSelf()) << "page 3";
    swipe(SwipeDirection::Left);
    EXPECT_EQ(salon->StageIndex(), 3);
}

TEST_F(NailSalon, DesignsOnEveryFingerThenThePhotoShootCountsItsLikes) {
    OpenDesignScene();
    UseTool<NailSalonSoap>("Soap");
    UseTool<NailSalonRasp>("Rasp");
    ASSERT_TRUE(Wait([&] { return salon->StageIndex() == 1; }, 3));

    // A design tapped off leaves the hand; placed again it counts once.
    PlaceNail(1, eFingers::Thumb);
    EXPECT_EQ(Hand()->PlacedCount(), 1);
    TapNailOff(1, eFingers::Thumb);
    EXPECT_EQ(Hand()->PlacedCount(), 0);
    PlaceNail(1, eFingers::Thumb);
    EXPECT_EQ(Hand()->PlacedCount(), 1);
    // A second design on the same finger sends the first back to its page.
    PlaceNail(0, eFingers::Thumb);
    EXPECT_EQ(Hand()->PlacedCount(), 1);
    EXPECT_FALSE(Deep(NailSalonContent::PieceName(1, 0))->GetComponent<NailPiece>()->IsPlaced());

    for (eFingers f : {eFingers::Index, eFingers::Middle, eFingers::Ring}) PlaceNail(1, f);
    EXPECT_EQ(enoughCount, 0);
    PlaceNail(1, eFingers::Little);
    EXPECT_EQ(Hand()->PlacedCount(), 5);
    EXPECT_EQ(enoughCount, 1);

    auto* button = Deep("Nail Complete Button")->GetComponent<NailSalonCompleteButton>();
    ASSERT_TRUE(button->IsOpen());
    int readyBefore = readyCount;
    harness.TapAt(At("Nail Complete Button"));
    ASSERT_TRUE(Wait([&] { return Deep("Photo Shoot")->ActiveSelf(); }));
    EXPECT_EQ(readyCount, readyBefore) << "the design button must not complete a stage";
    harness.Advance(1);
    // The photo hand shows the chosen designs only.
    auto nailOnPhoto = [&](int set, const char* finger) {
        return Deep("Photo Nails")
            ->Find("Set " + std::to_string(set) + "/" + finger)
            ->GetComponent<engine::SpriteRenderer>()
            ->GetColor()
            .a;
    };
    EXPECT_EQ(nailOnPhoto(0, "Thumb"), 1.0f);
    EXPECT_EQ(nailOnPhoto(1, "Thumb"), 0.0f);
    EXPECT_EQ(nailOnPhoto(1, "Little"), 1.0f);

    harness.TapAt(At("Capture Button"));
    auto* likes = Deep("Likes")->GetComponent<engine::Text>();
    harness.Advance(2.5);
    int midway = std::stoi(likes->GetText());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 500);
    ASSERT_TRUE(Wait([&] { return likes->GetText() == "500"; }, 4));
    // The next button opens DelayToCompleteButton seconds after the count ends.
    bool counted = false;
    auto done = NailPhotoshootScene::OnPhotoshotCompleted.Subscribe([&] { counted = true; });
    ASSERT_TRUE(Wait([&] { return counted; }, 1));
    EXPECT_EQ(likes->GetText(), "500");
    EXPECT_EQ(readyCount, readyBefore);
    double delay = TulvoSDK::GameConfig::Instance()->Game.EnvironmentStage.DelayToCompleteButton;
    harness.Advance(delay - 0.05);
    EXPECT_EQ(readyCount, readyBefore);
    harness.Advance(0.1);
    EXPECT_EQ(readyCount, readyBefore + 1);
}

}  // namespace
