// The surfboard rental played through the harness: the beach outfit saved by name as the episode
// starts, the boy's walk and the panel 1.38 s after it began, the boy untappable until the panel has
// gone, his dressing ("BoyClothes"), the boards set up and armed with the ad layout on, boards 0 then
// 2 (the saved choice, the jumps, the sorting orders, the earlier board back and tappable, the hint
// 3 s after each landing, a next button per choice), and a board chosen just before the level end
// changing nothing at the capture.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <optional>

#include "content/autoplay/Autoplayer.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/runtime/Time.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/prom/PromBoyTapInteraction.h"
#include "environments/surf/EnvironmentRentSurfboard.h"
#include "environments/surf/SurfboardSelectable.h"
#include "environments/surf/SurfboardZone.h"
#include "levelflow/buttons/MinistepContinueButton.h"
#include "levelflow/buttons/NextStageButton.h"
#include "levelflow/level/LevelManager.h"
#include "levelflow/level/MiniStepManager.h"
#include "stages/dressing/boy/StageBoyDressing.h"
#include "stages/dressing/girl/ClothPiece.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

bool Near(glm::vec3 a, glm::vec3 b) { return glm::length(a - b) < 1e-3f; }

// The rental with the girl dressed by the scripted player, up to the episode's start.
struct Rental {
    EpisodePlay p;
    EnvironmentRentSurfboard* rental = nullptr;
    std::vector<std::string> worn;  // the girl's pieces as the episode started

    bool Start() {
        if (!p.Start(eEnvironments::RentSurfboard)) return false;
        {
            Autoplayer dresser(1);
            auto started = [this] { return !p.Marks().empty() && p.Marks().front() == "episode"; };
            if (!p.h.AdvanceUntil(started, 90)) return false;
        }
        for (const auto& piece : LevelManager::Instance()->WornClothes())
            if (piece) worn.push_back(piece->GetNode()->Name());
        rental = p.As<EnvironmentRentSurfboard>();
        return rental != nullptr;
    }
    SurfboardSelectable* Board(size_t i) const { return rental->_MysurfboardZone->_surfboardSelectables[i].Get(); }
    glm::vec3 Target() const { return rental->_MysurfboardZone->_targetPos->Position(); }
    int Order(size_t i) const { return Board(i)->_spriteRenderer->SortingOrder(); }
};

}  // namespace

TEST(EnvironmentRentSurfboard, PlaysFromTheOutfitToTheBoards) {
    Rental r;
    ASSERT_TRUE(r.Start());
    auto& p = r.p;
    auto* rental = r.rental;

    // The outfit, by name, in the order the doll wears it.
    ASSERT_FALSE(r.worn.empty());
    std::string json = R"({"ClothIDs":[)";
    for (size_t i = 0; i < r.worn.size(); ++i) json += (i ? ",\"" : "\"") + r.worn[i] + "\"";
    EXPECT_EQ(p.h.PrefString("DollBeachClothes"), json + "]}");

    // The walk, the panel 1.15 x 1.2 s after it began, the boy armed only once the panel has gone.
    double walked = -1, centred = -1;
    int ready = 0;
    auto centre = EnvironmentRentSurfboard::OnBoyMovedToCenter.Subscribe([&] { centred = Now(); });
    auto readySub = LevelManager::OnStageReadyToPass.Subscribe([&] { ++ready; });
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] {
            if (walked < 0 && rental->_boyMover->IsWalking()) walked = Now();
            return centred >= 0;
        },
        20));
    EXPECT_NEAR(centred - walked, 1.38, 0.03);
    EXPECT_TRUE(Near(rental->_boyMover->GetNode()->LocalPosition(), rental->_boyTargetPos->LocalPosition()));
    auto* boy = rental->_promBoy.Get();
    auto* panel = MiniStepManager::Instance();
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return panel->_ministepContinueButton->IsOpen(); }, 3));
    EXPECT_FALSE(boy->IsArmed());
    p.TapNode(*boy->GetNode());
    p.h.Advance(0.5);
    EXPECT_EQ(rental->BoyDressing(), nullptr) << "a tap before the panel has gone opens nothing";
    p.TapNode(*panel->_ministepContinueButton->GetNode());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return boy->IsArmed(); }, 6));

    // His dressing, played by the scripted player, then the boards.
    p.TapNode(*boy->GetNode());
    {
        Autoplayer dresser(1);
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return rental->BoyDressing() != nullptr; }, 5));
        EXPECT_FALSE(rental->_environmentBase->ActiveSelf());
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return rental->IsBoyDressed(); }, 90));
    }
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<StageBoyDressing>(true), nullptr);
    EXPECT_NE(p.h.PrefString("BoyClothes"), "");
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return r.Board(0)->IsArmed(); }, 15));
    EXPECT_TRUE(r.Board(1)->IsArmed() && r.Board(2)->IsArmed());
    EXPECT_TRUE(p.h.LogContains("先设置"));
    EXPECT_TRUE(p.h.LogContains("设置位置"));
    EXPECT_EQ(p.h.LogCount("显示手指引导==01"), 1);
    EXPECT_FLOAT_EQ(rental->CameraTargetPos->LocalScale().x, 0.7f) << "the ad layout is on before the boards";
    EXPECT_EQ(ready, 0);

    // Board 0: saved, in front, at the target; the hint 3 s after it lands; a next button.
    const glm::vec3 home0 = r.Board(0)->GetNode()->Position();
    const glm::vec3 home2 = r.Board(2)->GetNode()->Position();
    auto choose = [&](size_t i, int hintsBefore) {
        SCOPED_TRACE(i);
        p.TapNode(*r.Board(i)->GetNode());
        EXPECT_EQ(p.h.PrefInt("SelectedSurfboard", -1), static_cast<int>(i));
        EXPECT_EQ(r.Order(i), 101);
        EXPECT_FALSE(r.Board(i)->IsArmed());
        ASSERT_TRUE(p.h.AdvanceUntil([&] { return !r.Board(i)->IsJumping(); }, 2));
        EXPECT_TRUE(Near(r.Board(i)->GetNode()->Position(), r.Target()));
        p.h.Advance(2.9);
        EXPECT_EQ(p.h.LogCount("显示手指引导==02"), hintsBefore);
        p.h.Advance(0.15);
        EXPECT_EQ(p.h.LogCount("显示手指引导==02"), hintsBefore + 1);
    };
    choose(0, 0);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(p.NextButtonOpen());

    // Board 2: board 0 goes back behind it and can be chosen again; board 2 stays disarmed.
    choose(2, 1);
    EXPECT_EQ(ready, 2);
    EXPECT_TRUE(Near(r.Board(0)->GetNode()->Position(), home0));
    EXPECT_EQ(r.Order(0), 100);
    EXPECT_TRUE(r.Board(0)->IsArmed());
    EXPECT_FALSE(r.Board(2)->IsArmed());
    EXPECT_FALSE(Near(r.Board(2)->GetNode()->Position(), home2));
    auto& hints = rental->_MysurfboardZone->_multipleTapTutorial->_targets;
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].Get(), r.Board(0)->GetNode());
    EXPECT_EQ(hints[1].Get(), r.Board(1)->GetNode());

    // The level end: board 1 chosen just before the next button's tap, so its request is still on its
    // way; the input stays locked until the capture, and a choice that still arrives then requests
    // nothing.
    bool armedAtCapture = true;
    int readyAtCapture = -1;
    auto capture = NextStageButton::OnCaptureClick.Subscribe([&] {
        armedAtCapture = r.Board(0)->IsArmed() || r.Board(1)->IsArmed() || r.Board(2)->IsArmed();
        readyAtCapture = ready;
    });
    p.TapNode(*r.Board(1)->GetNode());
    EXPECT_EQ(p.h.PrefInt("SelectedSurfboard", -1), 1);
    p.TapNode(*rental->NextButton);
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return rental->IsCaptured(); }, 10));
    EXPECT_FALSE(armedAtCapture);
    SurfboardSelectable::OnSurfboardSelected.Raise(0);
    p.h.Advance(1.2);
    EXPECT_EQ(ready, readyAtCapture) << "no next button after the capture";
    EXPECT_FLOAT_EQ(rental->CameraTargetPos->LocalScale().x, 1.0f);
    EXPECT_FALSE(rental->MyAdGo->ActiveSelf());
    EXPECT_FALSE(rental->_MysurfboardZone->_multipleTapTutorial->IsVisiting());
    EXPECT_FALSE(rental->_MysurfboardZone->_multipleTapTutorial->IsWaiting());
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] { return std::find(p.Marks().begin(), p.Marks().end(), "completed") != p.Marks().end(); }, 10));
}
