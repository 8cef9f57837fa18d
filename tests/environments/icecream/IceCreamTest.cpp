// The ice cream played through the harness: the cup after Emily's bubbles, the spatula's three steps
// and their re-arm times, the scoops, the toppings with their pieces and hint, the candy stick, the
// cup's way back and the level's end through the episode's own next button.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "content/episodes/town/IceCreamContent.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/MultipleTapTutorial.h"
#include "environments/icecream/EnvironmentIceCream.h"
#include "environments/icecream/IceCreamBucket.h"
#include "environments/icecream/IceCreamIngredient.h"
#include "environments/icecream/IceCreamSpatula.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;
using Substage = IceCreamSpatula::eSubstageTypes;

namespace {

double Now() { return engine::Time::time; }

float Alpha(const engine::Handle<engine::SpriteRenderer>& sprite) { return sprite->GetColor().a; }

float Distance(const Node& a, const Node& b) { return glm::length(a.Position() - b.Position()); }

const std::vector<std::string> Ending{"episode", "stars", "capture", "completed"};

// The level up to the moment Emily's cup waits for its tap.
EnvironmentIceCream* ToTheCup(EpisodePlay& p) {
    if (!p.Start(eEnvironments::IceCream) || !p.PlayToEpisode()) return nullptr;
    auto* env = p.As<EnvironmentIceCream>();
    if (!env || !p.h.AdvanceUntil([&] { return env->_emilyBucket->IsArmed(); }, 30)) return nullptr;
    return env;
}

// On from the cup: its tap, the spatula's three taps as each re-arms, up to the armed toppings.
bool ToTheToppings(EpisodePlay& p, EnvironmentIceCream& env) {
    p.TapNode(*env._emilyBucket->GetNode());
    IceCreamSpatula& spatula = *env.IceCreamSpatula;
    for (int step = 0; step < 3; ++step) {
        if (!p.h.AdvanceUntil([&] { return spatula.IsArmed(); }, 5)) return false;
        p.TapNode(*spatula.GetNode());
    }
    return p.h.AdvanceUntil([&] { return env._ingredients.front()->IsArmed(); }, 10);
}

TEST(IceCream, TheSpatulaWaitsForTheCupAndTheScrapeFillsItWithThreeScoopsOnce) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::IceCream));
    ASSERT_TRUE(p.PlayToEpisode());
    auto* env = p.As<EnvironmentIceCream>();
    ASSERT_NE(env, nullptr);
    IceCreamBucket& cup = *env->_emilyBucket;
    IceCreamSpatula& spatula = *env->IceCreamSpatula;
    EXPECT_TRUE(env->_beforeEmilyPopups->IsPlaying());
    EXPECT_FALSE(cup.IsArmed()) << "the cup waits for Emily's bubbles";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return cup.IsArmed(); }, 30));
    EXPECT_FALSE(env->_beforeEmilyPopups->IsPlaying());

    int scoops = 0;
    int full = 0;
    double thirdScoopAt = -1;
    double fullAt = -1;
    auto scoopSub = IceCreamSpatula::OnIceAdding.Subscribe([&] {
        if (++scoops == 3) thirdScoopAt = Now();
    });
    auto fullSub = IceCreamBucket::OnIceCreamAdded.Subscribe([&] {
        ++full;
        fullAt = Now();
    });

    // Before the cup is at the work spot the spatula takes no tap.
    p.TapNode(*spatula.GetNode());
    EXPECT_EQ(spatula.ActiveSubstage, Substage::Crash);
    p.TapNode(*cup.GetNode());
    p.h.Advance(0.9);
    EXPECT_FALSE(spatula.IsArmed());
    EXPECT_LT(Distance(*cup.GetNode(), *cup._iceCreamTargetPos), 0.01f) << "the cup moves in 0.5 s";
    p.TapNode(*spatula.GetNode());
    EXPECT_EQ(spatula.ActiveSubstage, Substage::Crash);
    EXPECT_FALSE(spatula._spatulas[0]->ActiveSelf());
    p.h.Advance(0.1);  // 1.05 s after the cup's tap
    ASSERT_TRUE(spatula.IsArmed());
    EXPECT_EQ(env->ActiveBucket.Get(), &cup);
    p.h.Advance(0.5);
    EXPECT_TRUE(spatula._spatulas[0]->ActiveSelf() && spatula._spatulas[1]->ActiveSelf());
    EXPECT_FLOAT_EQ(Alpha(spatula._iceCreams[0]), 1.0f) << "the block shows";
    EXPECT_FLOAT_EQ(Alpha(spatula._iceCreams[1]), 0.0f);

    // The crash re-arms when the crushed look has faded in (0.3 s), the spread 1.5 x 0.4 s later.
    struct Step {
        Substage next;
        const char* state;
        double reArm;
    };
    for (const Step& step : {Step{Substage::Spread, "Crash", 0.3}, Step{Substage::Add, "Spread", 0.6}}) {
        SCOPED_TRACE(step.state);
        p.TapNode(*spatula.GetNode());
        EXPECT_EQ(spatula.ActiveSubstage, step.next);
        EXPECT_TRUE(spatula._spatulaAnimator->GetCurrentAnimatorStateInfo().IsName(step.state));
        p.h.Advance(step.reArm - 0.05);
        EXPECT_FALSE(spatula.IsArmed());
        p.h.Advance(0.07);
        EXPECT_TRUE(spatula.IsArmed());
    }
    EXPECT_FLOAT_EQ(Alpha(spatula._iceCreams[1]), 0.0f);
    EXPECT_FLOAT_EQ(Alpha(spatula._iceCreams[2]), 1.0f) << "the spread look shows";
    p.h.Advance(1);
    EXPECT_FALSE(spatula._spatulas[0]->ActiveSelf()) << "the first spatula goes after the spread";

    // The scrape: three scoops from the clip, the spatula never re-armed, the cup full 2 s later.
    p.TapNode(*spatula.GetNode());
    EXPECT_TRUE(spatula._spatulaAnimator->GetCurrentAnimatorStateInfo().IsName("Scrape"));
    bool reArmed = false;
    ASSERT_TRUE(p.h.AdvanceUntil(
        [&] {
            reArmed = reArmed || spatula.IsArmed();
            return full > 0;
        },
        10));
    EXPECT_FALSE(reArmed);
    EXPECT_EQ(scoops, 3);
    EXPECT_NEAR(fullAt - thirdScoopAt, 2.0, 0.02);
    EXPECT_EQ(cup._iceCreamIndex, 3);
    for (const auto& scoop : cup._iceCreams) EXPECT_FLOAT_EQ(Alpha(scoop), 1.0f);

    // A fourth scoop event shows nothing and fills nothing again.
    spatula.IceCreamAddingStarted();
    EXPECT_EQ(cup._iceCreamIndex, 3);

    // The toppings 0.75 s after the cup is full, their hint 1 s after that.
    p.h.Advance(0.7 - (Now() - fullAt));
    EXPECT_FALSE(env->_ingredients[0]->IsArmed());
    EXPECT_FALSE(spatula._spatulas[1]->ActiveSelf()) << "the second spatula goes when the cup is full";
    p.h.Advance(0.1);
    for (const auto& topping : env->_ingredients) EXPECT_TRUE(topping->IsArmed());
    EXPECT_FALSE(env->_candyStick->IsArmed());
    p.h.Advance(0.9);
    EXPECT_FALSE(env->_ingredientHint->ActiveSelf());
    p.h.Advance(0.1);
    EXPECT_TRUE(env->_ingredientHint->ActiveSelf());
    p.h.Advance(0.5);
    EXPECT_TRUE(env->_multipleTapTutorial->IsVisiting());
    EXPECT_EQ(full, 1);
}

TEST(IceCream, EachToppingTapSendsItsPieceCounterOfPiecesIntoTheCup) {
    struct Case {
        int pieceCounter;
        int taps;
        size_t sent;  // pieces 0 .. sent-1 are in the cup
    };
    for (const Case& c : {Case{1, 1, 1}, Case{2, 1, 2}, Case{2, 2, 4}}) {
        SCOPED_TRACE(std::to_string(c.pieceCounter) + " a tap, " + std::to_string(c.taps) + " taps");
        EpisodePlay p;
        EnvironmentIceCream* env = ToTheCup(p);
        ASSERT_NE(env, nullptr);
        ASSERT_TRUE(ToTheToppings(p, *env));
        IceCreamIngredient* sprinkles = nullptr;
        for (const auto& topping : env->_ingredients)
            if (topping->Jumper.size() >= 4) sprinkles = topping.Get();
        ASSERT_NE(sprinkles, nullptr);
        ASSERT_TRUE(sprinkles->HasSecondTap);
        sprinkles->_pieceCounter = c.pieceCounter;
        for (int tap = 0; tap < c.taps; ++tap) {
            ASSERT_TRUE(p.h.AdvanceUntil([&] { return sprinkles->IsArmed(); }, 5));
            p.TapNode(*sprinkles->GetNode());
        }
        p.h.Advance(0.6);  // the last jump (0.51 s) has landed
        EXPECT_EQ(sprinkles->_indexCounter, c.taps);
        Node* cup = env->ActiveBucket->GetNode();
        for (size_t i = 0; i < sprinkles->Jumper.size(); ++i) {
            SCOPED_TRACE("piece " + std::to_string(i));
            Node& piece = *sprinkles->Jumper[i];
            bool sent = i < c.sent;
            EXPECT_EQ(piece.ActiveSelf(), sent);
            EXPECT_EQ(piece.Parent() == cup, sent) << "a landed piece rides with the cup";
            if (sent) {
                EXPECT_LT(Distance(piece, *sprinkles->TargetPos[i]), 0.01f);
                EXPECT_LT(glm::length(piece.LocalScale() - sprinkles->TargetPos[i]->LocalScale()), 0.01f);
            }
        }
    }
}

TEST(IceCream, ThreeQuickToppingsBringNoHintAndOnlyTheCandyStickMakesTheFourth) {
    EpisodePlay p;
    EnvironmentIceCream* env = ToTheCup(p);
    ASSERT_NE(env, nullptr);
    ASSERT_TRUE(ToTheToppings(p, *env));
    // Within the second before the hint: the two-tap sprinkles once, so a re-arm is still due.
    for (const auto& topping : env->_ingredients) p.TapNode(*topping->GetNode());
    EXPECT_EQ(env->_addedIngredientAmount, 3);
    for (const auto& topping : env->_ingredients) EXPECT_FALSE(topping->IsArmed());
    bool hinted = false;
    bool toppingBack = false;
    auto watch = [&] {
        hinted = hinted || env->_ingredientHint->ActiveSelf() || env->_multipleTapTutorial->IsVisiting();
        for (const auto& topping : env->_ingredients) toppingBack = toppingBack || topping->IsArmed();
    };
    for (int frame = 0; frame < 84; ++frame) {  // 1.4 s
        p.h.Frames(1);
        watch();
    }
    EXPECT_FALSE(env->_candyStick->IsArmed());
    p.h.Advance(0.1);
    EXPECT_TRUE(env->_candyStick->IsArmed()) << "1.5 s after the third topping";
    for (int frame = 0; frame < 120; ++frame) {
        p.h.Frames(1);
        watch();
    }
    EXPECT_FALSE(hinted) << "the hint due after the third topping does not start";
    EXPECT_FALSE(toppingBack) << "a pending re-arm would make a fourth topping";

    // The candy stick: 1.5 s later the cup is punched and goes back with everything in it.
    IceCreamBucket& cup = *env->_emilyBucket;
    p.TapNode(*env->_candyStick->GetNode());
    EXPECT_EQ(env->_addedIngredientAmount, 4);
    p.h.Advance(0.6);
    Node& piece = *env->_ingredients.front()->Jumper.front();
    const glm::vec3 inCup = piece.Position() - cup.GetNode()->Position();
    p.h.Advance(0.8);
    EXPECT_LT(Distance(*cup.GetNode(), *cup._iceCreamTargetPos), 0.01f);
    EXPECT_LT(glm::length(cup.GetNode()->LocalScale() - glm::vec3(1)), 0.001f);
    p.h.Advance(0.15);  // 1.55 s
    EXPECT_GT(glm::length(cup.GetNode()->LocalScale() - glm::vec3(1)), 0.001f) << "the punch";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return Distance(*cup.GetNode(), *cup._initialPos) < 0.01f; }, 5));
    EXPECT_LT(glm::length(piece.Position() - cup.GetNode()->Position() - inCup * cup._initialPos->LocalScale().x),
              0.02f)
        << "the pieces ride with the cup";
    EXPECT_FALSE(env->_emilyPopups->IsPlaying());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return env->_emilyPopups->IsPlaying(); }, 3));
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return !env->_emilyPopups->IsPlaying(); }, 30));
    EXPECT_FALSE(cup.Enabled());
    EXPECT_EQ(env->_addedIngredientAmount, 0);
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks(), Ending);
}

TEST(IceCream, TheShippedTemplatePassesItsContentCheck) {
    EpisodePlay p;  // registers the content
    EXPECT_EQ(IceCreamContent::Check(), std::vector<std::string>{});
}

}  // namespace
