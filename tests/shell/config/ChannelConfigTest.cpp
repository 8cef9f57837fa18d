/*
 * Follows the channel configuration from JSON text to the static switches in GameTest, and checks
 * the switch that the bridge supplies separately. Most tests hand the text straight to GameCtrl
 * through Apply, and one goes through LoadGame and the packaged file. The channel name comes from
 * the Java side's settings and has to be set before the record is chosen, because that choice is
 * then kept until the shell is reset.
 */
#include <string>

#include "shell/config/GameConfigs.h"
#include "shell/config/GameTest.h"
#include "shell/game/GameCtrl.h"
#include "tests/shell/ShellFixture.h"

using Kesh::GameCtrl;
using Kesh::GameTest;

namespace {
// The two "vivo" records differ in one switch, which shows whether the later one replaces the
// earlier or is merged with it. The last record has a blank name.
const char* Fixture = R"({"configs":[
  {"channel":"def","skipBanner":true},
  {"channel":"vivo","skipAd":true,"oppoHutui":false},
  {"channel":"vivo","skipPlaqueAd":true,"oppoHutui":false},
  {"channel":"huawei","HW_YSZC":true,"tool":true,"hongbaoShow":true,"skipLoadmsg":true},
  {"channel":"  ","skipAd":true}
]})";
const char* NoDefault = R"({"configs":[{"channel":"vivo","skipAd":true}]})";

struct Switches {
    bool skipBanner, skipVideo, skipPlaque, skipLoadmsg, hutui, tools, hongbao, hwyszc;
    bool operator==(const Switches&) const = default;
};
Switches Read() {
    // The values follow the field order of Switches, as do the table rows below; swapping two
    // would compile without complaint because all are bool.
    return {GameTest::skipBanner, GameTest::isSkipVideoAd, GameTest::isSkipPlaqueAd, GameTest::skipLoadmsg,
            GameTest::OpenHutui,  GameTest::isEnabled,     GameTest::ShowHongBao,    GameTest::HW_YSZC};
}
}  // namespace

class ChannelConfigTest : public ShellTest {
protected:
    void Apply(const std::string& channel, const std::string& text) {
        // Drops the record chosen by an earlier call; without it the first row's channel would
        // stay in force for the whole table.
        Kesh::ResetShellForTests();
        java->SetSetting("channel", channel);
        auto* ctrl = GameCtrl::inst();
        ctrl->onLoadedGameConfig(text);
        ctrl->onGameConfigLoaded();
    }
};

TEST_F(ChannelConfigTest, ChannelRecordsAgainstTheFile) {
    struct Case {
        const char* channel;
        const char* file;
        Switches expected;
    } cases[] = {
        // skipBanner skipVideo skipPlaque skipLoadmsg hutui tools hongbao hwyszc
        {"huawei", Fixture, {false, false, false, true, true, true, true, true}},
        {"xiaomi", Fixture, {true, false, false, false, true, false, false, false}},     // "def"
        {"vivo", Fixture, {false, false, true, false, true, false, false, false}},       // later record wins
        {"  ", Fixture, {true, false, false, false, true, false, false, false}},         // blank names ignored
        {"huawei", NoDefault, {false, false, false, false, true, false, false, false}},  // built-in defaults
        {"huawei", "{not json", {false, false, false, false, true, false, false, false}},
        {"huawei", "", {false, false, false, false, true, false, false, false}},
    };
    // Records are taken whole. "huawei" does not inherit skipBanner from "def", and "vivo" loses
    // the skipAd of its first record. Unusable text still ends in a finished load with built-in
    // defaults, so start-up is not held up.
    for (const auto& c : cases) {
        Apply(c.channel, c.file);
        EXPECT_EQ(Read(), c.expected) << "channel \"" << c.channel << "\" file " << c.file;
        EXPECT_TRUE(GameCtrl::isFirstLoaded);
    }
    EXPECT_TRUE(engine::Log::Contains("get gameconfig fail"));
}

TEST_F(ChannelConfigTest, ACorruptFileIsLoggedAndTheDefaultsApply) {
    // Valid JSON of the wrong shape, which takes a different path from text that does not parse.
    Apply("vivo", R"({"configs": 7})");
    EXPECT_TRUE(engine::Log::Contains("no \"configs\" array"));
    EXPECT_EQ(Read(), (Switches{false, false, false, false, true, false, false, false}));
}

TEST_F(ChannelConfigTest, AMalformedChannelNameFallsBackToDef) {
    Apply(std::string("vivo\n@@@@@@@ forged"), Fixture);
    EXPECT_TRUE(GameTest::skipBanner);  // the "def" record
    // The rejected name must not be written to the log, where its line break would start a line of
    // its own.
    EXPECT_FALSE(engine::Log::Contains("forged"));
}

TEST_F(ChannelConfigTest, TheRecordInForceIsChosenOncePerProcess) {
    Apply("huawei", Fixture);
    java->SetSetting("channel", "vivo");
    // The setting now says "vivo", whose record has no HW_YSZC, so true means the "huawei" record
    // is still held.
    EXPECT_TRUE(GameCtrl::gameConfig.GetConfigOfChannel().HW_YSZC);
}

TEST_F(ChannelConfigTest, OppoChannelFlagAndTestProjects) {
    struct Case {
        const char* channel;
        bool oppo;
    } cases[] = {{"oppo", true}, {"oppo_store", true}, {"oppoyy", false}, {"vivo", false}};
    for (const auto& c : cases) {
        java->SetSetting("channel", c.channel);
        // This flag is worked out again on each call, unlike the record above, so the loop needs
        // no reset. "oppo_store" counts but "oppoyy" does not: sharing the first four letters is
        // not enough.
        GameCtrl::inst()->ChanelSetting();
        EXPECT_EQ(GameTest::isOppoChanel, c.oppo) << c.channel;
    }
    EXPECT_FALSE(GameTest::CheckTestProjectId("123456"));
    EXPECT_TRUE(GameTest::CheckTestProjectId("580279"));
    EXPECT_TRUE(engine::Log::Contains("@@@@@@@@@@@@ ProjectId:580279 GameTest.isEnabled:True"));
}

TEST_F(ChannelConfigTest, LoadGameReadsThePackagedFileForTheBridgesChannel) {
    java->SetSetting("channel", "huawei");
    int told = 0, first = 0;
    auto* ctrl = GameCtrl::inst();
    ctrl->LoadGame([&] { ++first; });
    // Only one waiting callback is kept, so the first caller is never told.
    ctrl->LoadGame([&] { ++told; });  // replaces the first caller before the file is read
    Frames(2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(told, 1);
    EXPECT_TRUE(GameTest::HW_YSZC);
    EXPECT_TRUE(engine::Log::Contains("loading streaming asset : file:///"));
    ctrl->LoadGame([&] { ++told; });  // ready: answered at once
    EXPECT_EQ(told, 2);
}

TEST_F(ChannelConfigTest, VideoIconSwitchAsksOnceThenRetriesEveryThreeSeconds) {
    int asked = 0;
    std::string answer;
    // Captures answer by reference, so the assignment further down changes what later asks
    // receive.
    java->SetHandler("getCustomSwitch", [&](const Zeph::JavaCall&) -> Zeph::JavaResult {
        ++asked;
        return answer;
    });
    for (int i = 0; i < 10; ++i) GameTest::IsVideoIconShow();
    // The ten calls share one pending ask, so code that checks the icon often does not flood the
    // bridge.
    EXPECT_EQ(asked, 1);
    engine::Engine::Advance(6.2);
    // Retries fall at 3 s and 6 s, which with the first ask makes three.
    EXPECT_EQ(asked, 3);
    answer = "0";
    engine::Engine::Advance(3.2);
    // The retry at 9 s receives "0", a usable answer, and ends the polling: the 10 s below bring
    // no further ask.
    EXPECT_EQ(asked, 4);
    EXPECT_FALSE(GameTest::IsVideoIconShow());
    engine::Engine::Advance(10);
    EXPECT_EQ(asked, 4);
}

TEST_F(ChannelConfigTest, VideoIconSwitchGivesUpAfterSixAsks) {
    int asked = 0;
    java->SetHandler("getCustomSwitch", [&](const Zeph::JavaCall&) -> Zeph::JavaResult {
        ++asked;
        return std::string("maybe");
    });
    GameTest::IsVideoIconShow();
    engine::Engine::Advance(30);
    // Asks at 0, 3, 6, 9, 12 and 15 s make six; without a limit, 30 s would hold more. The icon
    // then stays shown.
    EXPECT_EQ(asked, 6);
    EXPECT_TRUE(GameTest::OppoVideoIconShow);
}

TEST_F(ChannelConfigTest, MySetActiveChangesOnlyWhatDiffers) {
    auto* parent = engine::Node::Create("parent");
    auto* child = engine::Node::Create("child", parent);
    // The child is switched off on its own account as well as through its parent, so the first
    // call has a flag to change.
    child->SetActive(false);
    parent->SetActive(false);
    GameTest::MySetActive(child, true);
    EXPECT_TRUE(child->ActiveSelf());
    // Showing acts on the node's own flag, but hiding first looks at the hierarchy. Under an
    // inactive parent the flag therefore stays true, and the child will appear with its parent.
    GameTest::MySetActive(child, false);  // not active in the hierarchy: nothing to hide
    EXPECT_TRUE(child->ActiveSelf());
    // A null node is logged and otherwise ignored.
    GameTest::MySetActive(nullptr, true);
    EXPECT_TRUE(engine::Log::Contains("====空空空"));
}
