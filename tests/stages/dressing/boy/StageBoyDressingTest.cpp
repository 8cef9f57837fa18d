// The boy's dressing played through the harness from an environment's tap on the boy to his return:
// the stage made at the transition's half, the candidate chosen and saved, the paper pulled, the book
// in, a swipe asking for one ad per turn, the complete button at the third piece, the saved record, and
// BoyAutoDress dressing him again.
#include <gtest/gtest.h>

#include "content/dressing/BoyDressingContent.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/storage/Prefs.h"
#include "engine/render/cameras/Camera.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/prom/PromDressedBoy.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/MiniStepsUI.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/level/LevelManager.h"
#include "stages/dressing/RefManager.h"
#include "stages/dressing/boy/BoyAutoDress.h"
#include "stages/dressing/boy/BoyClothPiece.h"
#include "stages/dressing/boy/BoyDressingCompleteButton.h"
#include "stages/dressing/boy/DressingBookController.h"
#include "stages/dressing/boy/SelectionBoy.h"
#include "stages/dressing/boy/StageBoyDressing.h"
#include "stages/selection/PaperPullAnimationCalls.h"
#include "tests/stages/dressing/DressingHostFixture.h"
#include "tests/support/SnapPiecePlay.h"

using engine::Node;

namespace {

// Stands in for the home, the rental and the prom: the boy to tap, the dressed figure and the host.
struct FixtureEnvironment {
    Node* root = nullptr;
    Node* scene = nullptr;
    PromBoyTapInteraction* boy = nullptr;
    PromDressedBoy* dressed = nullptr;
    ExtraDressingHost* host = nullptr;
    DressingHostFixture* listener = nullptr;

    explicit FixtureEnvironment(glm::vec3 at) {
        root = Node::Create("Fixture Environment");
        root->SetPosition(at);
        scene = Node::Create("Scene", root);
        Node* boyNode = Node::Create("Standing Boy", scene);
        boyNode->SetLocalPosition({0, 0, -0.5f});
        boy = boyNode->AddComponent<PromBoyTapInteraction>();
        auto* box = boyNode->AddComponent<engine::BoxCollider>();
        box->SetSize({3, 5, 0.4f});
        boy->SelfCollider = box;
        Node* figure = Node::Create("Dressed Boy", scene);
        dressed = figure->AddComponent<PromDressedBoy>();
        for (const auto& row : BoyDressingContent::Pieces())
            dressed->_clothes.emplace_back(Node::Create(row.name, figure));
        listener = root->AddComponent<DressingHostFixture>();
        listener->dressed = dressed;
        host = &listener->host;
        host->_sceneRoot = scene;
        boy->ActivateInteraction();
    }
};

class BoyDressing : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::SetInt("HighScoreLevel", 2);
        harness.LoadScene("Main");
        BoyDressingContent::Register();
        level = LevelManager::Instance();
        stageEvents = StageBoyDressing::OnStageBoyDressing.Subscribe([this] { ++stageActivated; });
        completedSub = BoyDressingCompleteButton::OnBoyDressingCompleted.Subscribe([this] { ++completed; });
        wornSub = DressingBookController::OnClothesWorn.Subscribe(
            [this](const std::vector<engine::Handle<BoyClothPiece>>& w) { wornCount = static_cast<int>(w.size()); });
        glm::vec3 c = engine::Camera::Main()->GetNode()->Position();
        fixture = std::make_unique<FixtureEnvironment>(glm::vec3(c.x, c.y, 0));
    }

    StageBoyDressing* Stage() const {
        Node* s = fixture->host->Stage();
        return s ? s->GetComponent<StageBoyDressing>() : nullptr;
    }
    Node* Deep(const std::string& name) const { return Stage()->GetNode()->FindDeep(name); }
    // The node of that name that carries T (a piece and its target share their name).
    template <class T>
    T* Component(const std::string& name) const {
        T* found = nullptr;
        Stage()->GetNode()->ForEachInSubtree([&](Node& n) {
            if (!found && n.Name() == name) found = n.GetComponent<T>();
        });
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    DressingBookController* Book() const {
        return Stage()->GetNode()->GetComponentInChildren<DressingBookController>(true);
    }
    int AdRequests() const { return harness.LogCount("OpenPlaque adName:level_win") + harness.LogCount("RQ---"); }
    bool WaitTurned(int index) {
        return harness.AdvanceUntil([&] { return Book()->WardrobeIndex() == index && !Book()->IsRotating(); }, 4);
    }

    // Up to the open book: the tap on the boy, the choice, the paper pull.
    void OpenBook(int candidate) {
        harness.TapAt(harness.ScreenPointOf(*fixture->boy->GetNode()));
        ASSERT_TRUE(harness.AdvanceUntil([&] { return Stage() != nullptr; }, 3));
        EXPECT_FALSE(fixture->scene->ActiveSelf());
        EXPECT_EQ(stageActivated, 1);
        harness.Advance(1.5);
        auto* boy = Component<SelectionBoy>("Boy " + std::to_string(candidate));
        harness.TapAt(harness.ScreenPointOf(*boy->GetNode()));
        ASSERT_TRUE(harness.AdvanceUntil([&] { return boy->IsSelected(); }, 4));
        harness.Swipe(SwipeDirection::Down);
        ASSERT_TRUE(boy->IsPulled());
        ASSERT_TRUE(WaitTurned(1));
    }

    GameHarness harness;
    LevelManager* level = nullptr;
    std::unique_ptr<FixtureEnvironment> fixture;
    int stageActivated = 0, completed = 0, wornCount = -1;
    engine::Subscription stageEvents, completedSub, wornSub;
};

TEST_F(BoyDressing, FromTheTapOnTheBoyToHisSavedOutfit) {
    OpenBook(1);
    EXPECT_EQ(harness.PrefInt("SelectedBoy"), 1);
    EXPECT_FALSE(Deep("Boy 0")->ActiveSelf());
    EXPECT_FALSE(Deep("Boy 2")->ActiveSelf());
    EXPECT_TRUE(Deep("Boy Book")->FindChild("Book Base")->ActiveSelf());
    EXPECT_EQ(AdRequests(), 0);

    // Two pieces: the complete button stays closed; the third, on the next spread, opens it.
    auto* button = Component<BoyDressingCompleteButton>("Boy Complete Button");
    ASSERT_TRUE(SnapPiecePlay::Wear(harness, *Component<BoyClothPiece>("Boy Hair 2")));
    EXPECT_FALSE(Component<SelectionBoy>("Boy 1")->_hairSprite->GetNode()->ActiveSelf());
    EXPECT_FALSE(level->BoyHasDefaultHair);
    ASSERT_TRUE(SnapPiecePlay::Wear(harness, *Component<BoyClothPiece>("Boy Top 1")));
    EXPECT_FALSE(button->IsOpen());

    // A quick swipe past the threshold asks for one ad and turns once.
    SnapPiecePlay::SwipeHorizontal(harness, -400);
    EXPECT_EQ(AdRequests(), 1);
    ASSERT_TRUE(WaitTurned(2));
    harness.Advance(0.5);
    EXPECT_EQ(Book()->WardrobeIndex(), 2);

    ASSERT_TRUE(SnapPiecePlay::Wear(harness, *Component<BoyClothPiece>("Boy Bottom 2")));
    EXPECT_TRUE(button->IsOpen());
    EXPECT_EQ(Component<BoyClothPiece>("Boy Bottom 2")->GetNode()->Parent()->Name(), "Boy Bottom 2");

    // The tap hands the boy back and completes no level stage.
    int stageIndex = level->StageIndex();
    harness.TapAt(harness.ScreenPointOf(*button->GetNode()));
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(wornCount, 3);
    EXPECT_EQ(harness.PrefString("BoyClothes"), R"({"BoyHasDefaultHair":false,"ClothIDs":[1,2,5]})");
    ASSERT_TRUE(harness.AdvanceUntil([&] { return fixture->host->Stage() == nullptr && !fixture->host->IsOpen(); }, 4));
    harness.Advance(0.1);
    EXPECT_TRUE(fixture->scene->ActiveSelf());
    EXPECT_EQ(engine::SceneManager::FindIncludingInactive(BoyDressingContent::TemplateName), nullptr);
    EXPECT_EQ(level->StageIndex(), stageIndex);
    EXPECT_EQ(harness.LogCount("OpenPlaque adName:level_fail"), 0);
    EXPECT_TRUE(fixture->dressed->_clothes[5]->ActiveSelf());
    EXPECT_FALSE(fixture->dressed->_clothes[0]->ActiveSelf());
}

TEST_F(BoyDressing, ExactlyTheThresholdTurnsNothingAndASecondBoyTapIsIgnored) {
    harness.TapAt(harness.ScreenPointOf(*fixture->boy->GetNode()));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Stage() != nullptr; }, 3));
    harness.Advance(1.5);
    auto* first = Component<SelectionBoy>("Boy 0");
    auto* second = Component<SelectionBoy>("Boy 2");
    harness.TapAt(harness.ScreenPointOf(*first->GetNode()));
    harness.Frames(3);
    harness.TapAt(harness.ScreenPointOf(*second->GetNode()));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return first->IsSelected(); }, 4));
    EXPECT_FALSE(second->IsSelected());
    EXPECT_EQ(Stage()->ChosenBoy(), first);
    EXPECT_EQ(harness.PrefInt("SelectedBoy"), 0);
    harness.Swipe(SwipeDirection::Down);
    ASSERT_TRUE(WaitTurned(1));

    float r = TulvoSDK::GameConfig::Instance()->Game.DressingStage.RequiredSwipeToRotate;
    SnapPiecePlay::SwipeHorizontal(harness, -r);
    harness.Advance(1);
    EXPECT_EQ(Book()->WardrobeIndex(), 1);
    EXPECT_EQ(AdRequests(), 0);
}

// The paper's roll clip hands him over through the paper's relay, at the clip's event plus the
// configured delay, and the relay tells the rest of the game once.
TEST_F(BoyDressing, ThePaperPullHandsOverAtTheRollClipsEvent) {
    harness.TapAt(harness.ScreenPointOf(*fixture->boy->GetNode()));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Stage() != nullptr; }, 3));
    harness.Advance(1.5);
    auto* boy = Component<SelectionBoy>("Boy 2");
    harness.TapAt(harness.ScreenPointOf(*boy->GetNode()));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return boy->IsSelected(); }, 4));
    EXPECT_EQ(RefManager::Instance()->SelectedBoy(), boy);

    int pulledEvents = 0;
    double handedOverAt = -1;
    auto pulled = PaperPullAnimationCalls::OnBackgroundPulled.Subscribe([&] { ++pulledEvents; });
    auto ready = SelectionBoy::OnBoySelectionCompleted.Subscribe([&] { handedOverAt = engine::Time::time; });
    glm::vec2 from{540, 1100};
    harness.Press(from);
    harness.MoveTo(from + glm::vec2(0, -300));
    ASSERT_TRUE(boy->IsPulled());
    double pulledAt = engine::Time::time;
    harness.Release(from + glm::vec2(0, -300));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return handedOverAt >= 0; }, 3));
    EXPECT_NEAR(handedOverAt - pulledAt, 0.57 + 0.5, 0.05);  // the event at 95 % of the 0.6 s clip, then 0.5 s
    EXPECT_EQ(pulledEvents, 1);
    EXPECT_FALSE(boy->_selfMesh->GetNode()->ActiveSelf());
    harness.Swipe(SwipeDirection::Down);  // a second pull does nothing
    harness.Advance(2);
    EXPECT_EQ(pulledEvents, 1);
}

// A second piece of a worn slot sends the first back as it lands; a press on the sent-back piece while
// the landing one still holds the right hand is refused, so the hand is never taken over and input is
// given back once, when the landing piece reports.
TEST_F(BoyDressing, ASwapKeepsInputLockedUntilTheLandingPieceHasSettled) {
    OpenBook(0);
    auto* first = Component<BoyClothPiece>("Boy Hair 1");
    auto* second = Component<BoyClothPiece>("Boy Hair 2");
    ASSERT_TRUE(SnapPiecePlay::Wear(harness, *first));

    glm::vec2 finger = harness.ScreenPointOf(*second->GetNode());
    harness.Press(finger);
    ASSERT_TRUE(harness.AdvanceUntil([&] { return second->IsDragging(); }, 3));
    for (int i = 0; i < 90 && !second->IsPlaced(); ++i) {
        finger = harness.ScreenPointOf(*second->TargetNode());
        harness.MoveTo(finger);
    }
    ASSERT_TRUE(second->IsPlaced());
    harness.Release(finger);
    int unlocks = 0;
    auto counted = LevelManager::OnInputStateChanged.Subscribe([&](bool locked) { unlocks += !locked; });
    ASSERT_TRUE(harness.AdvanceUntil([&] { return !first->IsPlaced(); }, 1));  // sent back at 0.35 s

    glm::vec2 onFirst = harness.ScreenPointOf(*first->GetNode());
    harness.Press(onFirst);  // held while the hand would come for it
    harness.Advance(1);
    harness.Release(onFirst);
    harness.Advance(2);
    EXPECT_TRUE(second->IsPlaced());
    EXPECT_FALSE(first->IsPlaced() || first->IsPulling() || first->IsDragging());
    EXPECT_EQ(first->GetNode()->Parent(), first->_initialParent.Get());
    EXPECT_NEAR(glm::distance(first->GetNode()->LocalPosition(), first->_initialPos), 0, 1e-3);
    EXPECT_FALSE(level->IsInputLocked);
    EXPECT_FALSE(level->IsHandBusy);
    EXPECT_EQ(unlocks, 1);
    ASSERT_EQ(level->WornClothesBoy().size(), 1u);
    EXPECT_EQ(level->WornClothesBoy()[0].Get(), second);
}

// Taking off his hair while no other is worn gives him his own hair back, and the saved record says so.
TEST_F(BoyDressing, TakingOffHisOnlyHairShowsHisOwnAgain) {
    OpenBook(0);
    auto* hair = Component<BoyClothPiece>("Boy Hair 1");
    ASSERT_TRUE(SnapPiecePlay::Wear(harness, *hair));
    EXPECT_FALSE(level->BoyHasDefaultHair);
    SnapPiecePlay::TapOff(harness, *hair);
    EXPECT_FALSE(hair->IsPlaced());
    EXPECT_TRUE(level->BoyHasDefaultHair);
    EXPECT_TRUE(Component<SelectionBoy>("Boy 0")->_hairSprite->GetNode()->ActiveSelf());
    EXPECT_EQ(hair->GetNode()->Parent(), hair->_initialParent.Get());
}

TEST_F(BoyDressing, TheMiniStepCounterStepsAsideWhenTheStageActivates) {
    auto* counter = engine::SceneManager::FindObjectOfType<MiniStepsUI>(true);
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->_Base);
    counter->_Base->SetActive(true);
    harness.TapAt(harness.ScreenPointOf(*fixture->boy->GetNode()));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Stage() != nullptr; }, 3));
    harness.Advance(1);
    EXPECT_FALSE(counter->_Base->ActiveSelf());
}

TEST_F(BoyDressing, WithoutCandidatesTheBookOpensAtOnce) {
    fixture->host->_stageTemplate = BoyDressingContent::ReadyTemplateName;
    harness.TapAt(harness.ScreenPointOf(*fixture->boy->GetNode()));
    ASSERT_TRUE(harness.AdvanceUntil([&] { return Stage() != nullptr; }, 3));
    ASSERT_TRUE(WaitTurned(1));
}

// BoyAutoDress from the saved record, with saved ids and boy indices that do not fit the figure.
TEST_F(BoyDressing, AutoDressShowsTheSavedOutfit) {
    struct Case {
        const char* name;
        std::string record;
        int boy;
        std::vector<bool> shown;
        bool hairShown;
        std::string body;
    };
    std::vector<Case> cases = {
        {"saved outfit with his own hair",
         R"({"BoyHasDefaultHair":true,"ClothIDs":[0,2]})",
         2,
         {true, false, true},
         true,
         "Boy_2"},
        {"an id out of range is skipped",
         R"({"BoyHasDefaultHair":false,"ClothIDs":[1,7,-1]})",
         1,
         {false, true, false},
         false,
         "Boy_1"},
        {"a boy index out of range keeps the scene's body",
         R"({"BoyHasDefaultHair":true,"ClothIDs":[]})",
         9,
         {false, false, false},
         false,
         "Body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Prefs::SetString("BoyClothes", c.record);
        engine::Prefs::SetInt("SelectedBoy", c.boy);
        auto* prefs = TulvoSDK::PlayerPrefManager::Instance();
        ASSERT_TRUE(prefs->BoyClothesList.Parse(c.record));
        Node* figure = Node::Create("Auto Boy");
        figure->SetActive(false);
        auto* dress = figure->AddComponent<BoyAutoDress>();
        for (int i = 0; i < 3; ++i) dress->_clothes.emplace_back(Node::Create("Outfit " + std::to_string(i), figure));
        Node* hairNode = Node::Create("Hair", figure);
        hairNode->SetActive(false);
        dress->_boyHair = hairNode->AddComponent<engine::SpriteRenderer>();
        dress->_boy = Node::Create("Body", figure)->AddComponent<engine::SpriteRenderer>("Body");
        figure->SetActive(true);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(dress->_clothes[i]->ActiveSelf(), c.shown[i]) << "outfit " << i;
        EXPECT_EQ(hairNode->ActiveSelf(), c.hairShown);
        EXPECT_EQ(dress->_boy->GetSprite() ? dress->_boy->GetSprite()->Name() : "", c.body);
        engine::Engine::Destroy(figure);
        harness.Advance(0.05);
    }
}

}  // namespace
