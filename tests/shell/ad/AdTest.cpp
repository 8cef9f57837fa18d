/*
 * Exercises the AD facade from request to callback against a scripted Java side, with time moved
 * on by hand. Requests go in through AD, the calls that get past its pacing rules are counted on
 * the Java side, and answers come back as the engine steps. The tests share static state in AD,
 * GameTest and Time, so tables that depend on a fresh facade rebuild the fixture for each row. The
 * remaining tests cover polling for readiness, requests that get no answer, and the rectangle
 * passed for an in-page ad.
 */
#include <functional>
#include <string>
#include <vector>

#include "bridge/BridgeMessages.h"
#include "bridge/extend/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/core/Node.h"
#include "engine/core/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "shell/ad/AD.h"
#include "shell/ad/AdLoadMsgL.h"
#include "shell/config/GameTest.h"
#include "tests/shell/ShellFixture.h"

using Kesh::AD;

namespace {
// Answers come 0.5 s after a call (the embedded side's default); ads are ready at once here.
class AdTest : public ShellTest {
protected:
    // Readiness is set after the base set-up, which installs a new Java side. A test that needs an
    // ad to be missing switches it off again afterwards.
    void SetUp() override {
        ShellTest::SetUp();
        for (const char* name : {"level_win", "level_fail", "activity_win", "activity_fail", "skin_mfzs", "double_mfzs",
                                 "skin", "sign_mfzs", "banner", "load_msg", "mini_video"})
            java->SetAdReady(name, true);
    }
    size_t OpenCalls() const { return java->CallsTo("openAd").size(); }
    // Returns the first argument of each recorded call in call order, so a comparison checks order
    // and duplicates as well as names.
    std::vector<std::string> OpenedNames(const char* function) const {
        std::vector<std::string> names;
        for (auto& call : java->CallsTo(function)) names.push_back(call.ArgText(0));
        return names;
    }
};

void Plaque(const std::string& name) { AD::OpenPlaque(name); }
void Video(const std::string& name) {
    AD::OpenVideo(name, [] {});
}
}  // namespace

TEST_F(AdTest, PacingOfTimedRequests) {
    // Each row sends one request, waits, then sends another. With answers at 0.5 s, a wait of 0.1
    // s falls while the first ad is still showing and 1.0 s falls after it. For the video window,
    // 5.0 s is about 4.5 s after the result, still inside the 10 s, while 10.8 s is about 10.3 s
    // after it and outside.
    struct Case {
        const char* name;
        std::function<void()> first;
        double wait;
        std::function<void()> second;
        bool secondReachesBridge;
        const char* refusalLog;
    } cases[] = {
        {"interstitial while one shows", [] { Plaque("level_win"); }, 0.1, [] { Plaque("level_fail"); }, false,
         "RQ---上一个插屏还没播放完成呢"},
        {"interstitial after the first answered", [] { Plaque("level_win"); }, 1.0, [] { Plaque("level_fail"); }, true,
         nullptr},
        {"interstitial while a video runs", [] { Video("skin_mfzs"); }, 0.1, [] { Plaque("level_win"); }, false,
         "RQ---视频广告正在播放中"},
        {"interstitial within 10 s of a video result", [] { Video("skin_mfzs"); }, 5.0, [] { Plaque("level_win"); },
         false, "RQ---视频广告播放完10秒钟内"},
        {"interstitial 10 s after a video result", [] { Video("skin_mfzs"); }, 10.8, [] { Plaque("level_win"); }, true,
         nullptr},
        {"second video while one shows", [] { Video("skin_mfzs"); }, 0.1, [] { Video("double_mfzs"); }, false, nullptr},
        {"video after the first result", [] { Video("skin_mfzs"); }, 1.0, [] { Video("double_mfzs"); }, true, nullptr},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        c.first();
        engine::Engine::Advance(c.wait);
        // Counted after the first request, so that only the second one can raise the number.
        const size_t before = OpenCalls();
        c.second();
        EXPECT_EQ(OpenCalls() > before, c.secondReachesBridge) << c.name;
        // A null log means no message is checked. The refused second video is such a row.
        if (c.refusalLog) {
            EXPECT_TRUE(engine::Log::Contains(c.refusalLog)) << c.name;
        }
    }
}

// The video answers at 0.5 s, so about half a second of the window has passed when the scale drops
// to 0. The next 20 s add nothing to it, and the final 10 s bring the total to about 10.5 s, past
// the limit.
TEST_F(AdTest, TheVideoWindowRunsOnGameTime) {
    Video("skin_mfzs");
    engine::Engine::Advance(1);
    engine::Time::timeScale = 0;
    engine::Engine::Advance(20);
    EXPECT_TRUE(AD::waitTenSecond());
    engine::Time::timeScale = 1;
    engine::Engine::Advance(10);
    EXPECT_FALSE(AD::waitTenSecond());
}

TEST_F(AdTest, ImmediateInterstitialAnswersCallBackInOrderWithoutTheBridge) {
    struct Case {
        const char* name;
        bool skip;
        std::vector<std::string> expected;
    } cases[] = {
        {"", false, {"failed", "completed"}},
        {"level_win", true, {"played:false", "completed"}},
    };
    for (const auto& c : cases) {
        Kesh::GameTest::isSkipPlaqueAd = c.skip;
        // The counts below are per row, since this test does not rebuild the fixture between rows.
        java->ClearCalls();
        std::vector<std::string> calls;
        AD::OpenPlaque(
            c.name, [&](bool replay) { calls.push_back(std::string("played:") + (replay ? "true" : "false")); },
            [&] { calls.push_back("failed"); }, [&] { calls.push_back("notready"); },
            [&] { calls.push_back("completed"); });
        // Checked with no frame in between: these interstitial answers run inside OpenPlaque
        // itself, unlike the video answers, which wait for a frame.
        EXPECT_EQ(calls, c.expected) << c.name;
        EXPECT_EQ(OpenCalls(), 0u);
        EXPECT_FALSE(AD::showingPlaque());
    }
}

TEST_F(AdTest, VideoResultsArriveOneFrameLaterInOrder) {
    // The first row's lambda captures this and not the java pointer, because SetUp replaces that
    // pointer before prepare runs.
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::vector<std::string> expected;
        int ecpm;
    } cases[] = {
        {"not ready", [this] { java->SetAdReady("skin", false); }, {"notready", "completed"}, 0},
        {"skip switch", [] { Kesh::GameTest::isSkipVideoAd = true; }, {"played:false", "completed"}, 1},
        {"skip switch, play again",
         [] { Kesh::GameTest::isSkipVideoAd = Kesh::GameTest::debugPlayAgain = true; },
         {"played:true", "completed"},
         1},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        // Has to run after SetUp, which marks the "skin" ad ready and would undo the first row.
        c.prepare();
        std::vector<std::string> calls;
        AD::OpenVideo(
            "skin", [&](bool replay) { calls.push_back(std::string("played:") + (replay ? "true" : "false")); },
            [&] { calls.push_back("failed"); }, [&] { calls.push_back("notready"); },
            [&] { calls.push_back("completed"); });
        // Nothing may be called back inside OpenVideo, so a caller can finish its own work before
        // the result arrives.
        EXPECT_TRUE(calls.empty()) << c.name;
        Frames(1);
        EXPECT_EQ(calls, c.expected) << c.name;
        // The value differs by path: 0 when the ad was not ready, 1 when the skip switch stood in
        // for a played video.
        EXPECT_EQ(AD::ecpm(), c.ecpm) << c.name;
        EXPECT_TRUE(AD::waitTenSecond()) << c.name;  // every result starts the window
    }
}

TEST_F(AdTest, PlayedAndFailedEventsSurviveAThrowingHandler) {
    std::vector<std::string> seen;
    // Registered first on purpose: the second handler can only record "skin" if the exception is
    // caught for each handler and the loop goes on.
    AD::RegEventVideoPlayed([](const std::string&) { throw std::runtime_error("bad handler"); });
    AD::RegEventVideoPlayed([&](const std::string& n) { seen.push_back(n); });
    java->FailAd("double_mfzs");
    AD::RegEventVideoFailed([&](const std::string& n) { seen.push_back("failed " + n); });
    AD::OpenVideo("skin", [] {});
    // One second lets the first video answer at 0.5 s; a second video requested while it shows
    // would be refused.
    engine::Engine::Advance(1);
    AD::OpenVideo("double_mfzs", [] {});
    engine::Engine::Advance(1);
    // The played handler stays silent for the failed placement, otherwise a bare "double_mfzs"
    // would be in the list too.
    EXPECT_EQ(seen, (std::vector<std::string>{"skin", "failed double_mfzs"}));
    EXPECT_TRUE(engine::Log::Contains("eventVideoPlayed EXCPTION : bad handler"));
}

TEST_F(AdTest, EveryPlacementReachesTheBridge) {
    // Interstitials go before videos, because a video result would block them for the next 10 s.
    // The 1 s step after each request lets it answer before the next one.
    for (const char* n : {"level_win", "level_fail", "activity_win", "activity_fail"}) {
        AD::OpenPlaque(n);
        engine::Engine::Advance(1);
    }
    for (const char* n : {"skin_mfzs", "double_mfzs", "skin", "sign_mfzs"}) {
        AD::OpenVideo(n, [] {});
        engine::Engine::Advance(1);
    }
    AD::OpenBanner();
    AD::OpenBanner();  // once while showing
    AD::OpenLoadMsgRect({100, 50, 0, 0});
    AD::OpenHutuiRect({100, 50, 0, 0});
    EXPECT_EQ(OpenedNames("openAd"),
              (std::vector<std::string>{"level_win", "level_fail", "activity_win", "activity_fail", "skin_mfzs",
                                        "double_mfzs", "skin", "sign_mfzs", "banner"}));
    // The two in-page placements travel through a different bridge function than the
    // interstitials, videos and banner.
    EXPECT_EQ(OpenedNames("openYsAd"), (std::vector<std::string>{"load_msg", "mini_video"}));
}

TEST_F(AdTest, SkipSwitchesKeepSlotsShut) {
    Kesh::GameTest::skipBanner = true;
    Kesh::GameTest::skipLoadmsg = true;
    // This switch works the other way round from the two above: false keeps the slot shut.
    Kesh::GameTest::OpenHutui = false;
    // Supplies an anchor for any name, so a missing anchor cannot be the reason that nothing
    // opens.
    AD::findAnchor = [](const std::string&) { return std::optional<Zeph::AdRect>(Zeph::AdRect{10, 10, 0, 0}); };
    AD::OpenBanner();
    AD::ShowLoadMsgH();
    AD::ShowHutui();
    EXPECT_TRUE(java->CallsTo("openAd").empty());
    EXPECT_TRUE(java->CallsTo("openYsAd").empty());
    EXPECT_FALSE(AD::isBannerShowing);
    EXPECT_FALSE(AD::isLoadMsgOpened);
}

TEST_F(AdTest, ShowHutuiWithoutAnAnchorClosesTheSlotAndResetsTheDepth) {
    // Each hide with true adds one to the restore depth, so two nested hides give 2.
    AD::HideHutui(true);
    AD::HideHutui(true);
    EXPECT_EQ(AD::hutuiDeepWillRestore, 2);
    AD::ShowHutui();  // a restore depth above 0 stops it
    EXPECT_EQ(AD::hutuiDeepWillRestore, 2);
    // The depth is not checked between this call and the next, so the 0 below is the outcome of
    // both together.
    AD::HideHutui(false);
    AD::ShowHutui();  // no "AdHutui" anchor in the scene
    EXPECT_EQ(AD::hutuiDeepWillRestore, 0);
    EXPECT_FALSE(AD::isHutuiOpened);
    EXPECT_TRUE(java->CallsTo("openYsAd").empty());
}

TEST_F(AdTest, SkipPlaqueFull3TimesCountsPerListedName) {
    std::vector<bool> answers;
    // The answers repeat in threes: calls 1 and 2 give true, call 3 false, and likewise 4 to 6.
    // The seventh starts a new round with true.
    for (int i = 0; i < 7; ++i) answers.push_back(AD::SkipPlaqueFull3Times("level_win"));
    EXPECT_EQ(answers, (std::vector<bool>{true, true, false, true, true, false, true}));
    // A name outside the list gets false on its first call, where a listed one gets true.
    EXPECT_FALSE(AD::SkipPlaqueFull3Times("skin"));
}

TEST_F(AdTest, SubscriptionsPollAtTheirIntervalAndReportChangesOnly) {
    java->SetAdReady("skin", false);
    std::vector<bool> reports;
    auto fast = AD::SubscribeVideoReady("skin", true, 0.2f, 0.5f, false, [&](bool r) { reports.push_back(r); });
    // The requested interval of 0.2 s is raised to 1 s, which is why the polls below are a second
    // apart.
    EXPECT_EQ(fast->interval, 1.0f);
    engine::Engine::Advance(2.6);
    // The ad has been missing since the start, and that first state is not reported as a change.
    EXPECT_TRUE(reports.empty());
    const size_t asked = java->CallsTo("isAdReady").size();
    EXPECT_EQ(asked, 3u);  // at 0.5, 1.5 and 2.5 s
    java->SetAdReady("skin", true);
    engine::Engine::Advance(3);
    // Several polls fall in these 3 s and all find the ad ready, yet only the first one differs
    // from the last known state.
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    AD::UnsubscribeVideoReady(fast);
    const size_t after = java->CallsTo("isAdReady").size();
    engine::Engine::Advance(3);
    // The bridge is no longer asked at all, which is more than merely holding back the reports.
    EXPECT_EQ(java->CallsTo("isAdReady").size(), after);
}

// Follows a request through its timeout and then a late answer. The facade has to release audio
// and its showing state without help from the SDK, and an answer that comes after that must not
// reward the abandoned request.
TEST_F(AdTest, AnSdkThatNeverAnswersFreesTheFacadeAndALateAnswerPaysOnce) {
    java->NeverAnswer("openAd");
    int first = 0, second = 0, completed = 0;
    AD::OpenVideo(
        "skin_mfzs", [&] { ++first; }, {}, {}, [&] { ++completed; });
    EXPECT_TRUE(engine::Audio::Paused());
    engine::Engine::Advance(120 - 1);  // the facade gives up after 120 s
    AD::OpenPlaque("level_win");
    EXPECT_TRUE(engine::Log::Contains("RQ---视频广告正在播放中"));
    // Brings the total to 121 s, just past the limit.
    engine::Engine::Advance(2);
    EXPECT_FALSE(engine::Audio::Paused());
    EXPECT_FALSE(AD::isVideoShowing());
    const size_t before = OpenCalls();
    AD::OpenPlaque("level_win");  // allowed again; it never answers either
    // This call goes through about a second after the video was given up, so a timeout does not
    // start the 10 s window that a result does.
    EXPECT_EQ(OpenCalls(), before + 1);

    // A second request for the same placement, then the first video's late answer and the second's.
    AD::OpenVideo("skin_mfzs", [&] { ++second; });
    const std::string answer = R"({"adName":"skin_mfzs","adResult":0,"ecpm":7,"isPlayAgain":1})";
    // The answer carries only the placement name, so both deliveries look alike to the facade.
    // Whatever it does with each, the sum must be one reward for the second request and none for
    // the first.
    Zeph::BridgeMessages::Deliver("ADManager", "VideoCallBack", answer);
    Frames(2);
    Zeph::BridgeMessages::Deliver("ADManager", "VideoCallBack", answer);
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(completed, 0);  // the cancelled request's routine stopped
    // The interstitial opened after the timeout is still unanswered and needs its own 120 s to be
    // given up.
    engine::Engine::Advance(120 + 1);
    EXPECT_FALSE(AD::showingPlaque());
}

TEST_F(AdTest, LoadMessageOpensOverTheScenesAnchorAtItsPivot) {
    AD::ShowLoadMsgH();  // no anchor yet: nothing changes
    EXPECT_FALSE(AD::isLoadMsgOpened);
    // The screen is 1080 x 1920 and the canvas matches it. x runs from the canvas's left edge to the
    // pivot, y from the pivot down to the canvas's top edge.
    struct Case {
        const char* name;
        glm::vec2 anchor, pivot;
        int x, y;
    };
    // The canvas is 1920 high and y is measured from its top: a pivot at mid-height gives 1920 -
    // 960 = 960, and one on the bottom edge gives the full 1920. Both pivots are centred across,
    // so x is 1080 / 2 = 540.
    const Case cases[] = {
        {"centre pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, 540, 960},
        {"bottom pivot", {0.5f, 0}, {0.5f, 0}, 540, 1920},
    };
    for (const auto& c : cases) {
        java->ClearCalls();
        auto* canvas = engine::Node::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        auto* low = engine::Node::Create("Low", canvas);
        auto* rect = engine::RectTransform::Of(low);
        // With both anchors on one point the rectangle does not stretch with the canvas, so the
        // size delta below is its full size.
        rect->SetAnchors(c.anchor, c.anchor);
        rect->SetPivot(c.pivot);
        rect->SetSizeDelta({600, 200});
        low->AddComponent<Assets::Scripts::MyScripts::AdLoadMsgL>();
        AD::ShowLoadMsgL();
        EXPECT_TRUE(AD::isLoadMsgOpened) << c.name;
        EXPECT_FALSE(AD::isShowingH) << c.name;
        auto calls = java->CallsTo("openYsAd");
        // Stops the test here if the count is wrong, since the lines below index into the list.
        ASSERT_EQ(calls.size(), 1u) << c.name;
        EXPECT_EQ(calls[0].ArgText(0), "load_msg");
        ASSERT_GE(calls[0].args.size(), 5u);
        EXPECT_EQ(std::get<int32_t>(calls[0].args[1]), 600) << c.name;  // width
        EXPECT_EQ(std::get<int32_t>(calls[0].args[2]), 200) << c.name;  // height
        EXPECT_EQ(std::get<int32_t>(calls[0].args[3]), c.x) << c.name;
        EXPECT_EQ(std::get<int32_t>(calls[0].args[4]), c.y) << c.name;
        AD::CloseLoadMsg();
        EXPECT_FALSE(AD::isLoadMsgOpened);
        EXPECT_EQ(java->CallsTo("closeAd").size(), 1u);
        // Without this the next row would have two low anchors in the scene and could measure the
        // wrong one.
        engine::Engine::Destroy(canvas);
        engine::Engine::Advance(0.02);
    }
}
