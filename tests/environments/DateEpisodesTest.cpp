// The romantic dinner, the fortune teller, the proposal and the second pub played through the harness:
// what waits for the player, the timings counted from the bubbles' close, and the level's end through
// the episode's own next button.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "environments/DollMover.h"
#include "environments/dinner/EnvironmentRomanticDate.h"
#include "environments/dinner/RomanticDateCandle.h"
#include "environments/fortune/EnvironmentFortuneTeller.h"
#include "environments/fortune/EnvironmentMarriageProposal.h"
#include "environments/fortune/MagicSphere.h"
#include "environments/pub2/EnvironmentPub2.h"
#include "environments/pub2/Pub2SharonKiss.h"
#include "levelflow/helpers/PopupController.h"
#include "levelflow/helpers/PopupSpawner.h"
#include "stages/selection/DogWof.h"
#include "tests/environments/EpisodePlay.h"

using engine::Node;

namespace {

double Now() { return engine::Time::time; }

// Until the spawner has played and closed; the time it closed, or -1.
double WaitClosed(EpisodePlay& p, PopupSpawner* spawner, double maxSeconds = 30) {
    if (!spawner) return -1;
    // Waiting only for "not playing" would succeed at once on a spawner that has yet to start, so
    // the start is awaited first. Each wait has its own maxSeconds, so the whole call can take up
    // to twice that.
    if (!p.h.AdvanceUntil([&] { return spawner->IsPlaying(); }, maxSeconds)) return -1;
    if (!p.h.AdvanceUntil([&] { return !spawner->IsPlaying(); }, maxSeconds)) return -1;
    return Now();
}

// A missing button counts as hidden, and so does one that is active under an inactive parent.
bool ButtonShown(EnvironmentBase& environment) {
    return environment.NextButton && environment.NextButton->ActiveInHierarchy();
}

// The marks a finished level leaves, in order. The tests compare the whole vector, so a missing,
// extra or swapped mark fails.
const std::vector<std::string> Ending{"episode", "stars", "capture", "completed"};

TEST(RomanticDinner, NothingHappensUntilTheCandleIsLitThenHeartsAndTheButtonFollowTheLastBubbles) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::RomanticDinner));
    ASSERT_TRUE(p.PlayToEpisode());
    auto* dinner = p.As<EnvironmentRomanticDate>();
    ASSERT_NE(dinner, nullptr);
    auto* candle = dinner->GetNode()->GetComponentInChildren<RomanticDateCandle>();
    ASSERT_TRUE(candle && candle->IsArmed()) << "the episode start arms the candle";
    // Ten idle seconds with the candle armed but untouched: no bubbles, star trail or button may
    // come from time alone.
    p.h.Advance(10);
    EXPECT_EQ(dinner->_popupBeforeStar->OpenedCount(), 0);
    EXPECT_FALSE(dinner->_starTrail->IsPlaying());
    EXPECT_FALSE(ButtonShown(*dinner));

    p.TapNode(*candle->GetNode());
    EXPECT_TRUE(candle->_candleParticle->IsPlaying());
    double closed = WaitClosed(p, dinner->_popupAfterStar.Get());
    ASSERT_GE(closed, 0);
    // Either state will do: the trail still playing, or the bubbles that belong with it already
    // opened.
    EXPECT_TRUE(dinner->_starTrail->IsPlaying() || dinner->_popupBeforeStar->OpenedCount() > 0);
    // WaitClosed returns on the frame the bubbles close, so these steps count from that moment.
    // The checks at 2.2 s and 2.3 s pin the start of the hearts between them.
    p.h.Advance(2.2);
    EXPECT_FALSE(dinner->_hearts->IsPlaying());
    p.h.Advance(0.1);  // 2.3 s
    EXPECT_TRUE(dinner->_hearts->IsPlaying());
    EXPECT_LT(glm::length(dinner->_girl->EulerAngles() - dinner->_girlKiss->EulerAngles()), 0.1f);
    // Subtracting the time already spent lands on 4.1 s after the close whatever the earlier steps
    // added up to: with 2.3 s gone, it advances 1.8 s.
    p.h.Advance(4.1 - (Now() - closed));
    EXPECT_FALSE(ButtonShown(*dinner));
    p.h.Advance(0.1);  // 4.2 s
    EXPECT_TRUE(ButtonShown(*dinner));
    ASSERT_TRUE(p.FinishThroughNextButton());
    EXPECT_EQ(p.Marks(), Ending);
}

TEST(FortuneTeller, TheSphereWaitsForItsBubblesAndTheCrowPausesAlikeEachCycle) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::FortuneTeller));
    int spheres = 0;
    // Subscribed before the episode is played, so a sphere event raised too early would also be
    // counted and fail the zero check below.
    auto sub = MagicSphere::OnMagicSphere.Subscribe([&] { ++spheres; });
    ASSERT_TRUE(p.PlayToEpisode());
    auto* teller = p.As<EnvironmentFortuneTeller>();
    ASSERT_NE(teller, nullptr);
    MagicSphere* sphere = teller->_sphereInteraction.Get();
    ASSERT_NE(sphere, nullptr);

    // The crow: the starts of three fidgets are one fidget plus the same pause apart.
    Node* crow = teller->_crow.Get();
    // The resting pose is the reference for the loop below, so it must be read while the crow is
    // still.
    const glm::vec3 rest = crow->LocalEulerAngles();
    std::vector<double> starts;
    bool wasAtRest = true;
    // At most 720 frames, 12 s at 60 a second; the loop ends early once three starts are found.
    for (int frame = 0; frame < 60 * 12 && starts.size() < 3; ++frame) {
        p.h.Frames(1);
        bool atRest = glm::length(crow->LocalEulerAngles() - rest) < 0.01f;
        // Only the change from rest to movement is a start; later frames of the same fidget find
        // wasAtRest false and add nothing.
        if (wasAtRest && !atRest) starts.push_back(Now());
        wasAtRest = atRest;
    }
    ASSERT_EQ(starts.size(), 3u);
    // A fidget lasts 3.5 tween durations, then the pause follows. With a duration of 0.2 s and a
    // pause of 1 s, starts would be 1.7 s apart.
    const double cycle = 3.5 * teller->_crowRotateTween.Duration + teller->CrowPause();
    EXPECT_GE(teller->CrowPause(), teller->_crowDelay.x);
    EXPECT_LE(teller->CrowPause(), teller->_crowDelay.y);
    // Starts are seen only on frame boundaries, so the tolerance is a little over two frames
    // (0.033 s). Both gaps are held to the same cycle, which a pause drawn anew each time would
    // break.
    EXPECT_NEAR(starts[1] - starts[0], cycle, 0.04);
    EXPECT_NEAR(starts[2] - starts[1], cycle, 0.04);

    // Waiting for the first bubble puts the tap below in the middle of the talk, when the sphere
    // must still ignore it.
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return teller->_beforeSphere->OpenedCount() > 0; }, 20));
    EXPECT_FALSE(sphere->IsArmed());
    p.TapNode(*sphere->GetNode());
    p.h.Frames(2);
    EXPECT_EQ(spheres, 0) << "a tap before the bubbles close does nothing";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return sphere->IsArmed(); }, 20));
    EXPECT_FALSE(teller->_beforeSphere->IsPlaying());
    p.TapNode(*sphere->GetNode());
    EXPECT_EQ(spheres, 1);
    EXPECT_TRUE(sphere->_magicParticles->IsPlaying());
    ASSERT_TRUE(p.FinishThroughNextButton(40));
    EXPECT_EQ(p.Marks(), Ending);
}

TEST(MarriageProposal, FireworksComeThreeAndAHalfSecondsAfterTheProposalWhileTheAnswerStillTalks) {
    EpisodePlay p;
    ASSERT_TRUE(p.Start(eEnvironments::MarriageProposal));
    ASSERT_TRUE(p.PlayToEpisode());
    auto* proposal = p.As<EnvironmentMarriageProposal>();
    ASSERT_NE(proposal, nullptr);
    double closed = WaitClosed(p, proposal->_proposal.Get(), 40);
    ASSERT_GE(closed, 0);
    EXPECT_TRUE(proposal->IsFocused()) << "the camera zooms on the kneeling boy";
    EXPECT_LT(glm::length(proposal->_james->Position() - proposal->_jamesKneelPos->Position()), 0.01f);
    // 3.45 s and 3.55 s after the close bracket the 3.5 s at which the fireworks are due.
    p.h.Advance(3.45);
    EXPECT_FALSE(proposal->_fireworks->IsPlaying());
    // Counted just before the fireworks are due, so the check below proves exactly one new bark
    // within that 0.1 s and ignores earlier ones.
    int barks = proposal->_yesTexts->BarkCount();
    p.h.Advance(0.1);  // 3.55 s
    EXPECT_TRUE(proposal->_fireworks->IsPlaying());
    EXPECT_EQ(proposal->_yesTexts->BarkCount(), barks + 1);
    EXPECT_TRUE(proposal->_proposalSecondPhase->IsPlaying()) << "the answer is still talking";
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return !proposal->_proposalSecondPhase->IsPlaying(); }, 20));
    // The zoom ends and the ring changes parent only with the second phase's talk, so these checks
    // must follow the wait above.
    EXPECT_FALSE(proposal->IsFocused());
    EXPECT_EQ(proposal->_ring->Parent(), proposal->_ringTargetPos.Get());
    ASSERT_TRUE(p.h.AdvanceUntil([&] { return proposal->_hearts->IsPlaying(); }, 10));
    EXPECT_LT(glm::length(proposal->_james->Position() - proposal->_jamesKissPos->Position()), 0.01f);
    ASSERT_TRUE(p.FinishThroughNextButton(20));
    EXPECT_EQ(p.Marks(), Ending);
}

// Sharon's distance from her starting pose.
float FromHome(const Pub2SharonKiss& kiss) {
    return glm::length(kiss._sharon->Position() - kiss._initialPos->Position());
}

TEST(SecondPub, SharonStepsBackEightSecondsAfterTheKissBeforeOrAfterTheChase) {
    for (bool longBubbles : {false, true}) {
        SCOPED_TRACE(longBubbles ? "long after-kiss bubbles" : "short after-kiss bubbles");
        EpisodePlay p;
        ASSERT_TRUE(p.Start(eEnvironments::PubSharon));
        double kissedAt = -1;
        // The time is stamped inside the event itself; -1 means there has been no kiss yet.
        auto sub = Pub2SharonKiss::OnKissed.Subscribe([&] { kissedAt = Now(); });
        ASSERT_TRUE(p.PlayToEpisode());
        auto* pub = p.As<EnvironmentPub2>();
        ASSERT_NE(pub, nullptr);
        Pub2SharonKiss* kiss = pub->_pub2SharonKiss.Get();
        auto& afterKiss = pub->_popupSpawnerAfterKiss->_popups;
        // The bubbles are changed before the kiss is awaited, so they shape the whole run. Long
        // typing outlasts Sharon's 8.15 s and delays the chase past her step back; a single short
        // bubble lets the chase come first.
        if (longBubbles)
            afterKiss.front()->_message = std::string(900, 'a');  // 9 s of typing
        else
            afterKiss.resize(1);

        ASSERT_TRUE(p.h.AdvanceUntil([&] { return kissedAt >= 0; }, 30));
        // The wait ends on the frame of the kiss or the one after, and a frame is about 0.017 s.
        EXPECT_NEAR(Now() - kissedAt, 0, 0.02);
        EXPECT_GT(FromHome(*kiss), 0.5f);
        double chaseAt = -1;
        Node* james = pub->_james->GetNode();
        const glm::vec3 jamesHome = james->Position();
        double backAt = -1, chaseBubblesAt = -1;
        PopupController* first = pub->_popupSpawnerAfterRun->_popups.front().Get();
        // Runs for up to 30 s but stops once Sharon is back and the chase bubbles have shown. The
        // chase start is not part of the condition, so it is asserted separately afterwards.
        for (int frame = 0; frame < 60 * 30 && (backAt < 0 || chaseBubblesAt < 0); ++frame) {
            p.h.Frames(1);
            // Each time is stored once, on the first frame its condition holds; the test against
            // zero keeps later frames from overwriting it.
            if (chaseAt < 0 && glm::length(james->Position() - jamesHome) > 1e-3f) chaseAt = Now();
            if (backAt < 0 && FromHome(*kiss) < 1e-3f) backAt = Now();
            if (chaseBubblesAt < 0 && first->GetNode()->ActiveSelf()) chaseBubblesAt = Now();
        }
        ASSERT_GE(backAt, 0);
        ASSERT_GE(chaseAt, 0);
        EXPECT_NEAR(backAt - kissedAt, 8.15, 0.05);
        // One check for both passes: with short bubbles the chase must start before Sharon is
        // back, with long ones it must not.
        EXPECT_EQ(chaseAt < backAt, !longBubbles);

        // The chase's bubbles start 1.25 x the walk's 1.2 s after the run starts, not on arrival.
        ASSERT_GE(chaseBubblesAt, 0);
        EXPECT_NEAR(chaseBubblesAt - chaseAt, 1.5, 0.05);
        ASSERT_TRUE(p.FinishThroughNextButton(20));
        EXPECT_EQ(p.Marks(), Ending);
    }
}

}  // namespace
