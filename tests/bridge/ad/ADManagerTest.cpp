/*
 * Checks ADManager in both directions: which Java calls a request causes and with what arguments,
 * and what an answer does to the waiting callbacks and to the engine's audio. OpenAd answers at
 * once when an ad is not ready, a banner excepted, while the OpenYsAdWhenReady forms poll until it
 * is. The rectangle forms turn a canvas box into screen pixels, measured from the top left, before
 * making the same Java calls. The simulated answers arrive during Advance, so what is checked
 * before it is the immediate effect of the call.
 */
#include "bridge/BridgeMessages.h"
#include "bridge/ad/ADManager.h"
#include "bridge/extend/Sound.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Screen.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/bridge/CanvasFixture.h"

using namespace Zeph;

namespace {
// What a result callback saw. hadRecord notes whether it was given an ADParam at all, since the
// pointer can be null.
struct Result {
    ADResult result;
    std::string adName;
    bool hadRecord;
};
}  // namespace

TEST_F(BridgeTest, RewardedAdMutesThenAnswersCallbacksInOrderAndRestores) {
    auto* ad = ADManager::Instance();
    java->SetAdReady("mini_video", true);
    std::vector<std::string> order;
    std::vector<bool> started;
    ad->OpenAd(
        "mini_video", [&](ADResult r, const ADParam* p) { order.push_back("a" + std::to_string(int(r)) + p->adName); },
        [&](bool play, const std::string& name) { started.push_back(play && name.compare("mini_video") == 0); });
    // Opened again under the same name before any answer. Both requests go to Java, and the
    // answers take the callbacks oldest first: "a0mini_video" is the first callback with code 0,
    // "b0" the second.
    ad->OpenAd("mini_video", [&](ADResult r, const ADParam*) { order.push_back("b" + std::to_string(int(r))); });
    // Checked before any time passes: the mute comes with the call itself and not with the ad's
    // start notice.
    EXPECT_TRUE(engine::Audio::Paused());  // the engine's audio itself, music and effects
    ASSERT_EQ(java->CallsTo("openAd").size(), 2u);
    EXPECT_EQ(java->CallsTo("openAd")[0].ArgText(0), "mini_video");
    engine::Engine::Advance(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"a0mini_video", "b0"}));
    // Only the first OpenAd passed a start callback, hence one entry for two opened ads.
    EXPECT_EQ(started, std::vector<bool>{true});
    EXPECT_FALSE(engine::Audio::Paused());
    EXPECT_TRUE(engine::Log::Contains("[ADManger] OpenAd : mini_video"));
    EXPECT_TRUE(engine::Log::Contains("Sound 保存打开广告前，音效状态"));
}

TEST_F(BridgeTest, AdNotReadyAnswersNotReadyAtOnceAndOpensNothing) {
    java->SetAdReady("level_win", false);
    std::vector<Result> got;
    bool started = false;
    ADManager::Instance()->OpenAd(
        "level_win",
        [&](ADResult r, const ADParam* p) {
            // The name stays empty because NotReady comes without a record; reading p->adName here
            // would dereference null.
            got.push_back({r, "", p != nullptr});
        },
        [&](bool, std::string) { started = true; });
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].result, ADResult::NotReady);
    EXPECT_FALSE(got[0].hadRecord);
    EXPECT_TRUE(java->CallsTo("openAd").empty());
    // Gives a late start notice time to arrive, so the two checks below cover more than the moment
    // of the call.
    engine::Engine::Advance(1.0);
    EXPECT_FALSE(started);
    EXPECT_FALSE(Extend::Sound::AudioPaused());
}

TEST_F(BridgeTest, BannerOpensEvenWhenNotReadyAndAFailedAdAnswersFailed) {
    // Not being ready stops "level_win" in the test above, but a banner goes to Java all the same.
    // The call also has to work without a callback.
    java->SetAdReady("banner", false);
    ADManager::Instance()->OpenAd("banner");
    EXPECT_EQ(java->CallsTo("openAd").size(), 1u);
    java->SetAdReady("skin", true);
    // Readiness and outcome are separate: this ad is ready and does open, and only its answer
    // reports the failure.
    java->FailAd("skin");
    std::optional<ADResult> got;
    ADManager::Instance()->OpenAd("skin", [&](ADResult r, const ADParam*) { got = r; });
    engine::Engine::Advance(1.0);
    EXPECT_EQ(got, ADResult::Failed);
}

TEST_F(BridgeTest, PauseAlreadyOnIsRestoredToTheSavedFlag) {
    java->SetAdReady("v", true);
    // Set before OpenAd, because after the ad the pause state comes from a saved flag and is not
    // simply cleared.
    Extend::Sound::SetAudioPaused(true);
    ADManager::Instance()->OpenAd("v", [](ADResult, const ADParam*) {});
    engine::Engine::Advance(1.0);
    EXPECT_TRUE(Extend::Sound::AudioPaused());  // initial saved flag is "on"
}

TEST_F(BridgeTest, ResultCodesAndRewardStatusFromTheRecord) {
    struct Case {
        int adResult;
        ADResult expected;
    };
    // Only 0 and 1 have a meaning of their own; values on either side of them, such as 5 and -1,
    // fall back to NotReady.
    for (auto c : {Case{0, ADResult::Success}, Case{1, ADResult::Failed}, Case{5, ADResult::NotReady},
                   Case{-1, ADResult::NotReady}}) {
        ADParam p = ADParam::FromJson("{\"adResult\":" + std::to_string(c.adResult) + "}");
        EXPECT_EQ(p.GetResult(), c.expected) << c.adResult;
    }
    EXPECT_EQ(ADParam::FromJson("{\"rewardStatus\":3}").GetRewardStatus(), ADRewardStatus::Stage2);
    // An unknown status falls back to NoReward, so an unexpected number never grants a reward
    // stage.
    EXPECT_EQ(ADParam::FromJson("{\"rewardStatus\":9}").GetRewardStatus(), ADRewardStatus::NoReward);
    // Zero means yes in this field, just as adResult 0 means success.
    EXPECT_TRUE(ADParam::FromJson("{\"isPlayAgain\":0}").GetIsPlayAgain());
    // Empty text gives a default record whose adResult is 1, that is Failed, so an absent answer
    // does not count as a success.
    EXPECT_EQ(ADParam::FromJson("").adResult, 1);
    Error e{"m", "c", ""};
    EXPECT_EQ(e.GetErrCode(), "c");
    // Once err_code is filled it takes precedence; until then GetErrCode falls back to the "c"
    // given at construction.
    e.err_code = "x";
    EXPECT_EQ(e.GetErrCode(), "x");
}

// Answers that do not fit: none crashes; each follows the answer's own rule (most are dropped).
TEST_F(BridgeTest, MalformedAnswersAreHandledWithoutHarm) {
    auto* ad = ADManager::Instance();
    java->SetAdReady("v", true);
    int called = 0;
    // Parks a start callback and a result callback. None of the messages below may use up or run
    // either of them, which the count of 0 after the loop confirms.
    ad->OpenAd(
        "v", [&](ADResult, const ADParam*) { ++called; }, [&](bool, std::string) { ++called; });
    java->ClearCalls();
    struct Case {
        const char* object;
        const char* method;
        const char* text;
    };
    const Case cases[] = {
        {"ADManager", "VideoCallBack", "{not json"},
        {"ADManager", "VideoCallBack", "{\"adName\":5,\"adResult\":\"0\"}"},  // wrong field types
        {"ADManager", "VideoCallBack", "a#b#c#d#e#f"},                        // too many '#' pieces
        {"ADManager", "VideoCallBack", "[1,2]"},
        {"ADManager", "VideoCallBack", ""},
        {"ADManager", "AdStart", "no-separator"},
        {"ADManager", "AdStart", ""},
        {"ADManager", "MsgCallBack", "}{"},
        {"ADManager", "CoolSplashCallBack", "1"},
        {"ADManager", "Unknown", "x"},
        {"CoreManager", "CDKeyCallBack", "#"},
        {"CoreManager", "GetIntegralDataCallBack", "x#y"},
        {"CoreManager", "GetIntegralDataCallBack", "2#{bad"},
        {"CoreManager", "ReportUserDataCallBack", ""},
        {"CoreManager", "AccountLevelCallBack", "{broken}"},
        {"CoreManager", "RequestPermissionsCallBack", "{\"status\":\"0\",\"list\":7}"},
        {"CoreManager", "PushCallBack", "##"},
        {"CoreManager", "AuthCertifyCallBack", "a"},
        {"CoreManager", "ApkUpdateCallBack", "nonsense"},
        {"PayManager", "PayCheckCallBack", "1#Paysuccess"},
        {"PayManager", "PayCheckCallBack", ""},
        {"PayManager", "OrderCheckCallBack", "x"},
    };
    for (const auto& c : cases) {
        // Delivered by object and method name, so the routing is covered too, including a method
        // that does not exist. The streamed method and text identify the failing row.
        EXPECT_NO_THROW(BridgeMessages::Deliver(c.object, c.method, c.text)) << c.method << " " << c.text;
    }
    EXPECT_EQ(called, 0);
    EXPECT_TRUE(engine::Log::Contains("VideoCallBack: the ad result is not a JSON object"));
    EXPECT_TRUE(engine::Log::Contains("AdStart: the answer has no '#'"));
    // The real answer still reaches the caller afterwards.
    engine::Engine::Advance(1.0);
    // One start notice and one result for "v": both parked callbacks outlived the whole table.
    EXPECT_EQ(called, 2);
}

TEST_F(BridgeTest, ReadinessPollOpensOnceReadyAndRefusesADuplicate) {
    auto* ad = ADManager::Instance();
    java->SetAdReady("load_msg", false);
    ad->OpenYsAdWhenReady("load_msg", 100, 50, 10, 20, 1080, 1920);
    // The position name identifies a poll. Were this second request accepted, two ads would open
    // as soon as the position became ready.
    ad->OpenYsAdWhenReady("load_msg", 100, 50, 10, 20, 1080, 1920);
    EXPECT_TRUE(engine::Log::Contains("Don't open same positionName repeated!"));
    engine::Engine::Advance(2.0);
    EXPECT_TRUE(java->CallsTo("openYsAd").empty());
    java->SetAdReady("load_msg", true);
    // The poll notices readiness at its next check, not at the moment it changes, so it is given a
    // little over a second.
    engine::Engine::Advance(1.1);
    auto opened = java->CallsTo("openYsAd");
    ASSERT_EQ(opened.size(), 1u);
    // The arguments are the name, four rectangle values and a final 1. The window size 1080 x 1920
    // is not sent; it appears only in the log line.
    ASSERT_EQ(opened[0].args.size(), 6u);
    EXPECT_EQ(std::get<std::int32_t>(opened[0].args[5]), 1);
    EXPECT_FALSE(ad->IsPolling("load_msg"));
    EXPECT_TRUE(engine::Log::Contains("openYsAd: w: 100  h:50  x:10  y:20, 1080,1920"));
}

TEST_F(BridgeTest, MessageAdSendsRectanglesAsJson) {
    java->SetAdReady("msg", true);
    std::optional<ADResult> got;
    // A rectangle is written size first: {10, 20, 30, 40} is w 10, h 20, x 30, y 40. All four are
    // plain numbers, so putting the position first would go unnoticed by the compiler.
    ADManager::Instance()->ShowMsgAD("msg", {10, 20, 30, 40}, {{1, 2, 3, 4}, {5, 6, 7, 8}},
                                     [&](ADResult r, const ADParam*) { got = r; });
    auto call = java->CallsTo("showMsgAD").at(0);
    EXPECT_EQ(call.ArgText(1),
              "{\"showRect\":{\"w\":10,\"h\":20,\"x\":30,\"y\":40},\"clickRect\":[{\"w\":1,\"h\":2,\"x\":3,\"y\":4},"
              "{\"w\":5,\"h\":6,\"x\":7,\"y\":8}]}");
    engine::Engine::Advance(1.0);
    EXPECT_EQ(got, ADResult::Success);
}

TEST_F(BridgeTest, CoolSplashKeysMapToTheirStates) {
    std::vector<std::pair<CoolSplash, std::string>> got;
    auto* ad = ADManager::Instance();
    ad->SetCoolSplashCallBack([&](CoolSplash s, std::string info) { got.emplace_back(s, info); });
    // Nine messages give seven results. A state can come by name or by number, so "Show" and "0#a"
    // both mean Show. "9#e" has an unknown key, and the bare "2" lacks the text that "2#c"
    // carries; both are dropped. The callback is not used up by an answer and serves all of them.
    for (const char* p : {"Show", "0#a", "1#b", "2#c", "Loading", "OpenSuccess", "OpenFail#d", "9#e", "2"})
        ad->CoolSplashCallBack(p);
    std::vector<std::pair<CoolSplash, std::string>> expected = {
        {CoolSplash::Show, ""},    {CoolSplash::Show, "a"},       {CoolSplash::Error, "b"},   {CoolSplash::Close, "c"},
        {CoolSplash::Loading, ""}, {CoolSplash::OpenSuccess, ""}, {CoolSplash::OpenFail, "d"}};
    EXPECT_EQ(got, expected);
}

// Screen 540x960 against the 1080x1920 reference: one canvas unit is half a pixel.
TEST_F(BridgeTest, RectanglesConvertToTopLeftScreenPixels) {
    engine::Screen::SetSize(540, 960);
    auto* canvas = bridgetest::MakeCanvas();
    auto* ad = ADManager::Instance();
    // pivot at canvas (640, 1160) from the bottom-left: 760 below the top edge
    auto* plain = bridgetest::MakeBox(canvas, {200, 100}, {100, 200});
    // a parent scaled by 2: the box's own units are half the canvas's, its pixels double
    auto* holder = bridgetest::MakeBox(canvas, {10, 10}, {0, 0}, "Holder");
    holder->GetNode()->SetLocalScale({2, 2, 1});
    auto* scaled = bridgetest::MakeBox(holder->GetNode(), {50, 30}, {0, 0});
    auto* loose = engine::RectTransform::Of(engine::Node::Create("NoCanvas"));
    struct Case {
        const engine::RectTransform* rect;
        const char* json;
    };
    // For plain, the pivot lies at x 540 + 100 = 640 and y 1920 - (960 + 200) = 760; halved, that
    // is 320 and 380, and the size 200 x 100 becomes 100 x 50. For scaled, 50 x 30 doubles to 100
    // x 60 canvas units and halves to 50 x 30 pixels around the centre (270, 480). x and y give
    // the pivot and not a corner. A box without a canvas and a null pointer both give zeros.
    const Case cases[] = {
        {plain, R"({"w":100,"h":50,"x":320,"y":380})"},
        {scaled, R"({"w":50,"h":30,"x":270,"y":480})"},
        {loose, R"({"w":0,"h":0,"x":0,"y":0})"},
        {nullptr, R"({"w":0,"h":0,"x":0,"y":0})"},
    };
    for (const auto& c : cases) EXPECT_EQ(ad->GetRectJson(c.rect), c.json);
    EXPECT_TRUE(engine::Log::Contains("[ADManger] ADManger getRectJson : 整理rect数据为json"));
    // This line reports canvas units, before the halving; the JSON line after it holds the pixels.
    EXPECT_TRUE(engine::Log::Contains(
        "[ADManger] ConvertNativeParam: width:200 height:100 x:640 y:760 winWidth:1080 winHeight:1920"));
    EXPECT_TRUE(engine::Log::Contains(R"([ADManger] ADManger getRectJson : {"w":100,"h":50,"x":320,"y":380})"));
}

TEST_F(BridgeTest, RectangleFormsOpenNativeAdsInPixels) {
    engine::Screen::SetSize(540, 960);
    auto* canvas = bridgetest::MakeCanvas();
    auto* box = bridgetest::MakeBox(canvas, {200, 100}, {100, 200});
    auto* ad = ADManager::Instance();
    ad->OpenNativeAd(box, "hutui");
    ad->OpenYsAd(box, "load_msg");
    auto opened = java->CallsTo("openYsAd");
    ASSERT_EQ(opened.size(), 2u);
    // Both methods end in the Java function openYsAd, but OpenNativeAd sends five arguments while
    // OpenYsAd adds a final 1.
    EXPECT_EQ(opened[0].args, (JavaArgs{std::string("hutui"), 100, 50, 320, 380}));
    EXPECT_EQ(opened[1].args, (JavaArgs{std::string("load_msg"), 100, 50, 320, 380, 1}));
    EXPECT_TRUE(engine::Log::Contains("[AdManager]  w: 100  h:50  x:320  y:380, 540,960"));

    java->SetAdReady("msg", true);
    // The same box serves as show and click rectangle, so both must convert to identical numbers.
    ad->ShowMsgAD("msg", box, {box}, [](ADResult, const ADParam*) {});
    EXPECT_EQ(java->CallsTo("showMsgAD").at(0).ArgText(1),
              R"({"showRect":{"w":100,"h":50,"x":320,"y":380},"clickRect":[{"w":100,"h":50,"x":320,"y":380}]})");
}

TEST_F(BridgeTest, RectanglePollConvertsWhenReadyAndEndsWithItsRectangle) {
    auto* canvas = bridgetest::MakeCanvas();
    auto* ad = ADManager::Instance();
    java->SetAdReady("load_msg", false);
    java->SetAdReady("hutui", false);
    auto* box = bridgetest::MakeBox(canvas, {200, 100}, {0, 0});
    auto* doomed = bridgetest::MakeBox(canvas, {10, 10}, {0, 0}, "Doomed");
    ad->OpenYsAdWhenReady(box, "load_msg");
    ad->OpenYsAdWhenReady(doomed, "hutui");
    box->SetAnchoredPosition({100, 0});  // moved while waiting: the open uses the new place
    // The poll for "hutui" outlives its box. It has to notice that the node is gone and end with a
    // log line instead of reading the destroyed rectangle.
    engine::Engine::Destroy(doomed->GetNode());
    java->SetAdReady("load_msg", true);
    java->SetAdReady("hutui", true);
    engine::Engine::Advance(1.1);
    auto opened = java->CallsTo("openYsAd");
    ASSERT_EQ(opened.size(), 1u);
    // The size is unchanged, so one canvas unit is one pixel here. x is 540 + 100 = 640, which
    // includes the move made while waiting; without it x would be 540. y is the centre, 1920 - 960
    // = 960.
    EXPECT_EQ(opened[0].args, (JavaArgs{std::string("load_msg"), 200, 100, 640, 960, 1}));
    EXPECT_FALSE(ad->IsPolling("load_msg"));
    // Both polls are over, one by opening and one by losing its box. A name left behind would make
    // a later request for that position count as a repeat.
    EXPECT_FALSE(ad->IsPolling("hutui"));
    EXPECT_TRUE(engine::Log::Contains("the rectangle of hutui is gone"));
}
