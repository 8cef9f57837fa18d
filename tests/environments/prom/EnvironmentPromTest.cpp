// Prom night played through the harness from the carried doll: the step counter at the arrival, James
// walking in 1.8 s after the first bubbles, the continue button's coins and "阶段 2", the boy's dressing
// made at the transition's half with the counter hidden and the scene and counter back at the return's
// half, the saved "BoyClothes", Sharon's figure (nothing saved), two panels only and no fourth stage,
// the DJ knob's drags and bounds, the dance's bounds and emission, and the completed screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/autoplay/Autoplayer.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/building/Templates.h"
#include "engine/core/runtime/Time.h"
#include "engine/physics/BoxCollider.h"
#include "environments/prom/EnvironmentProm.h"
#include "environments/prom/PromDressedBoy.h"
#include "environments/prom/PromFirstStage.h"
#include "environments/prom/PromSpeedController.h"
#include "environments/prom/PromStageBase.h"
#include "environments/prom/PromThirdStage.h"
#include "framework/config/GameConfig.h"
#include "framework/prefs/PlayerPrefManager.h"
#include "levelflow/buttons/MiniStepsUI.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/camera/TransitionController.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "stages/dressing/boy/StageBoyDressing.h"
#include "stages/dressing/extragirl/StageExtraGirlDressing.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

// The counter is looked up afresh on each call and used unchecked by the two helpers below, so
// they can be called just while a loaded scene holds one.
MiniStepsUI* Steps() { return engine::SceneManager::FindObjectOfType<MiniStepsUI>(true); }
std::string Caption() { return Steps()->_stepText->GetText(); }
// Being active is not enough: the base must also have grown past half its width, so a counter that
// is active but still scaled down counts as hidden.
bool CounterShown() { return Steps()->_Base->ActiveInHierarchy() && Steps()->_Base->LocalScale().x > 0.5f; }

}  // namespace

TEST(EnvironmentProm, PlaysItsThreeStagesFromTheCarriedDoll) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::PromNight));
    std::map<std::string, double> at;
    // Keeps the first time an event was seen; a later call with the same name leaves the stored
    // time alone.
    auto mark = [&](const std::string& what) {
        if (!at.contains(what)) at[what] = Now();
    };
    int completions = 0, panels = 0, boyStages = 0;
    // The handlers below capture this pointer by reference before it has a value. It is filled in
    // once the episode has been reached and set back to null when the level completes, which is
    // why most readers test it first.
    EnvironmentProm* prom = nullptr;
    std::vector<engine::Subscription> subs;
    subs.push_back(PromStageBase::OnStageCompleted.Subscribe([&] { ++completions; }));
    subs.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe([&] { ++panels; }));
    // The check runs inside the event, so it tests order: the prom's own scene has to be switched
    // off before the dressing announces itself, not some frames later.
    subs.push_back(StageBoyDressing::OnStageBoyDressing.Subscribe([&] {
        ++boyStages;
        EXPECT_FALSE(prom->_environmentBase->ActiveSelf()) << "made at the transition's half";
    }));
    // The event alone does not tell which screen is meant. Asking for the boy's dressing as well
    // picks out the return from it, and a raise that comes while prom is still null is passed
    // over.
    subs.push_back(EnvironmentProm::OnMinistepScreen.Subscribe([&] {
        if (prom && prom->BoyDressing()) {
            mark("boy back");
            EXPECT_TRUE(prom->_environmentBase->ActiveSelf()) << "the scene is back with the counter";
        }
    }));
    // The dressing and the makeup before it are moved on by the debug key.
    for (int i = 0; i < 200 && LevelManager::Instance()->ActiveStage != eStages::Environment; ++i) {
        auto* level = LevelManager::Instance();
        // A turn in which input is locked or the hand is busy presses nothing and just lets 0.3 s
        // pass. The loop gives up after 200 turns, 60 s in all, and leaves it to the assertion on
        // reaching the episode to report that.
        if (!level->IsInputLocked && !level->IsHandBusy) p.h.Key(engine::KeyCode::T);
        p.h.Advance(0.3);
    }
    ASSERT_TRUE(p.PlayToEpisode());
    prom = p.As<EnvironmentProm>();
    ASSERT_NE(prom, nullptr);
    EXPECT_EQ(Caption(), "阶段 1");
    EXPECT_TRUE(p.h.AdvanceUntil(CounterShown, 1)) << "the counter at the arrival";
    Node* doll = LevelManager::Instance()->ActiveDollBase();
    // The doll that was dressed earlier must now hang under the third stage's doll node, which
    // shows it was carried in and not replaced by a new one.
    EXPECT_TRUE(doll->IsChildOf(prom->GetComponent<PromThirdStage>()->_doll->GetNode()));

    // Stage 1: James comes in 1.8 s after the first bubbles have closed.
    auto* first = prom->GetComponent<PromFirstStage>();
    // Both waits are needed. A spawner that has not started yet also reports that it is not
    // playing, so waiting for the end alone would return at once and take the closing time too
    // early.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return first->_popupSpawnerFirst->IsPlaying(); }, 3));
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return !first->_popupSpawnerFirst->IsPlaying(); }, 15));
    double closed = Now();
    Node* james = first->_james->GetNode();
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] { return glm::length(james->LocalPosition() - first->_jamesTargetPos->LocalPosition()) < 1e-4f; }, 4));
    // 1.5 * 1.2 is 1.8 s from the closing to the arrival; the 0.05 s leaves room for the frame on
    // which each of the two moments is noticed.
    EXPECT_NEAR(Now() - closed, 1.5 * 1.2, 0.05);

    // The rest by the scripted player: the panel's continue (the level reward in in-level coins, then
    // the second step), the boy's dressing, Sharon's, the DJ and the next button.
    int coinsAtPanel = -1, coinsAfter = -1;
    std::string captionAfter;
    // The -1 start value marks "not read yet", so the coins are taken at the first panel and the
    // second panel does not overwrite them.
    subs.push_back(MiniStepManager::OnMinistepReady.Subscribe([&] {
        if (coinsAtPanel < 0) coinsAtPanel = TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins();
    }));
    // Coins and caption are read inside the event, so both the reward and the new step must be in
    // place by the time the first panel has gone. The early return keeps the second panel's values
    // out.
    subs.push_back(MiniStepManager::OnMinistepPanelDisappeared.Subscribe([&] {
        if (coinsAfter >= 0) return;
        coinsAfter = TulvoSDK::PlayerPrefManager::Instance()->MidLevelCoins();
        captionAfter = Caption();
    }));
    Autoplayer player(1);
    bool counterHiddenInStage = false, sharonSeen = false;
    // The condition doubles as a sampler: while the scripted player works, each evaluation looks
    // at the scene and latches what it saw. The two flags are not cleared again, so one good
    // sample is enough. The whole run may take 240 s.
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] {
            // The dressing has to exist and the counter has to be inactive in the same sample;
            // seeing the two at different times proves nothing.
            if (prom && prom->BoyDressing() && engine::SceneManager::FindObjectOfType<StageBoyDressing>() &&
                !Steps()->_Base->ActiveInHierarchy())
                counterHiddenInStage = true;
            if (prom && prom->GirlDressing()) sharonSeen = true;
            if (prom && prom->IsJackActive) {
                // The knob's world x has to stay between 5.9 and 8.1, a travel of 2.2 units,
                // however the player drags it. The 1e-4 absorbs float rounding.
                float x = prom->_djbuttonTop->Position().x;
                EXPECT_GE(x, 5.9f - 1e-4f);
                EXPECT_LE(x, 8.1f + 1e-4f);
            }
            // Once the level has completed, the pointer is dropped so that later samples and the
            // screen handler no longer reach into the prom.
            if (std::find(p.Marks().begin(), p.Marks().end(), "completed") != p.Marks().end()) prom = nullptr;
            return player.Finished();
        },
        240));
    EXPECT_TRUE(player.Succeeded());
    EXPECT_TRUE(std::find(p.Marks().begin(), p.Marks().end(), "completed") != p.Marks().end());
    EXPECT_EQ(coinsAfter, coinsAtPanel + 50);
    EXPECT_EQ(captionAfter, "阶段 2");
    EXPECT_TRUE(counterHiddenInStage);
    EXPECT_TRUE(sharonSeen);
    EXPECT_TRUE(at.contains("boy back"));
    EXPECT_EQ(boyStages, 1);
    // Three stages complete but two panels close: the last stage leads on without a panel of its
    // own.
    EXPECT_EQ(completions, 3);
    EXPECT_EQ(panels, 2) << "no third panel";
    // The text is compared whole, so the order of the keys and of the cloth numbers matters as
    // well as their values.
    EXPECT_EQ(p.h.PrefString("BoyClothes"), R"({"BoyHasDefaultHair":false,"ClothIDs":[3,1,6]})");
    EXPECT_EQ(p.h.PrefString("RobertClothes"), "");
    EXPECT_FALSE(p.h.LogContains("the debug key"));
}

// The knob and the dance on a prom made from its template, outside a level.
class PromDance : public ::testing::Test {
protected:
    void SetUp() override {
        h.LoadScene("Main");
        root = engine::Templates::Instantiate("EnvironmentPromNight", nullptr);
        prom = root->GetComponent<EnvironmentProm>();
        knob = prom->_djbuttonTop.Get();
        controller = knob->GetComponent<PromSpeedController>();
        // No stage is played in this fixture, so the node the dance belongs to is switched on by
        // hand; the frame after it lets the new objects run once before a test reads them.
        prom->GetComponent<PromThirdStage>()->_jack->SetActive(true);
        h.Frames(1);
    }
    void TearDown() override { engine::Engine::Destroy(root); }
    // Turns a world x at the knob's height and depth into a screen point, so the tests can name
    // drags in world units. A tiny box stands at that place while the harness measures it, and it
    // is destroyed immediately so that no extra collider is left when the drag is made.
    glm::vec2 ScreenAtX(float x) const {
        glm::vec3 at = knob->Position();
        Node* probe = Node::Create("probe");
        probe->SetPosition({x, at.y, at.z});
        probe->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.01f));
        glm::vec2 screen = h.ScreenPointOf(*probe);
        engine::Engine::DestroyImmediate(probe);
        return screen;
    }
    int NextButtonShows() const { return prom->NextButton->ActiveSelf() ? 1 : 0; }

    GameHarness h;
    // These pointers are borrowed from the instantiated tree: SetUp fills them for each test, and
    // they must not be used after TearDown has destroyed the root.
    Node* root = nullptr;
    EnvironmentProm* prom = nullptr;
    Node* knob = nullptr;
    PromSpeedController* controller = nullptr;
};

TEST_F(PromDance, TheKnobStaysInItsFrameAndAsksOnceAfterHalfAUnit) {
    float start = knob->Position().x;
    // The two drags add up: 0.4 and then another 0.1 give 0.5, which does not yet pass the limit.
    controller->DragTo(ScreenAtX(start + 0.4f));
    controller->DragTo(ScreenAtX(start + 0.5f));
    EXPECT_NEAR(controller->_dragAmount, 0.5f, 0.01f);
    // 1.5 s is longer than the 1 s the button takes to come, so a request made by mistake would
    // show here.
    h.Advance(1.5);
    EXPECT_FALSE(controller->_isMouseDown) << "0.5 or less asks nothing";
    EXPECT_FALSE(prom->NextButton->ActiveSelf());

    controller->DragTo(ScreenAtX(20));  // past the right bound
    EXPECT_NEAR(knob->Position().x, 8.1f, 1e-4f);
    float total = controller->_dragAmount;
    // The pointer moves on by ten units but the knob cannot, so the amount must follow the knob's
    // bounded travel and not the pointer's.
    controller->DragTo(ScreenAtX(30));
    EXPECT_FLOAT_EQ(controller->_dragAmount, total) << "against a bound nothing is added";
    EXPECT_TRUE(controller->_isMouseDown);
    EXPECT_FALSE(controller->_tutorial->ActiveSelf());
    // 0.9 s and then 0.2 s more bracket the 1 s delay from both sides.
    h.Advance(0.9);
    EXPECT_FALSE(prom->NextButton->ActiveSelf());
    h.Advance(0.2);
    EXPECT_TRUE(prom->NextButton->ActiveSelf()) << "1 s after the drag passed 0.5";
    controller->DragTo(ScreenAtX(-20));
    EXPECT_NEAR(knob->Position().x, 5.9f, 1e-4f);
    EXPECT_NEAR(knob->LocalPosition().x, 0, 1e-4f) << "k is 0 at the left bound";
}

TEST_F(PromDance, DanceFramesKeepTheirBoundsAndScaleTheLights) {
    for (float k : {0.0f, 1.1f, 2.2f}) {
        SCOPED_TRACE(k);
        // k is the knob's local x, set here without a drag. With the left bound at 0, the right
        // one lies at 8.1 - 5.9 = 2.2, so the three values are the two ends and the middle.
        knob->SetLocalPosition({k, 0, knob->LocalPosition().z});
        prom->xRot = 0;
        prom->yPos = 0;
        prom->IsJackActive = true;
        // The height limits start on the wrong sides, so the first frame replaces both of them.
        float maxRot = 0, maxY = -1, minY = 1;
        for (int f = 0; f < 240; ++f) {
            h.Frames(1);
            maxRot = std::max(maxRot, std::abs(prom->xRot));
            maxY = std::max(maxY, prom->yPos);
            minY = std::min(minY, prom->yPos);
        }
        // The sway narrows as k grows: 12 at k = 0, about 11.27 at 1.1 and about 10.53 at 2.2.
        EXPECT_LE(maxRot, 12 + (k / -6) * 4 + 1e-4f);
        EXPECT_GT(maxRot, (12 + (k / -6) * 4) * 0.9f) << "it sways to its bound";
        // The upper height grows with k, from 0 through 0.11 to 0.22, while the lower bound stays
        // at -0.1.
        EXPECT_LE(maxY, 0.6f * k / 6 + 1e-4f);
        EXPECT_GE(minY, -0.1f - 1e-4f);
        // At k = 0 the factor is 0.25, giving 6 and 3.5 particles a second; at k = 2.2 it is 0.69,
        // giving 16.56 and 9.66.
        EXPECT_FLOAT_EQ(prom->_particleSystems[0]->rateOverTime, 24 * (k / 5 + 0.25f));
        EXPECT_FLOAT_EQ(prom->_particleSystems[1]->rateOverTime, 14 * (k / 5 + 0.25f));
        EXPECT_FLOAT_EQ(prom->_speedAmplifier, k + 1);
        prom->IsJackActive = false;
    }
}
