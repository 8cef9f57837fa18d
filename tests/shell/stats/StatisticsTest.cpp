#include <string>
#include <vector>

#include "shell/ad/AD.h"
#include "shell/stats/GameTJ.h"
#include "shell/stats/MyGameTj.h"
#include "tests/shell/ShellFixture.h"

using Kesh::GameTJ;
using Kesh::MyGameTj;

namespace {
struct Sent {
    std::string eventId;
    Zeph::JavaMap map;
    bool operator==(const Sent&) const = default;
};
}  // namespace

class StatisticsTest : public ShellTest {
protected:
    std::vector<Sent> MapEvents() const {
        std::vector<Sent> out;
        for (auto& call : java->CallsTo("TJCustomEvent"))
            if (call.args.size() == 2 && std::holds_alternative<Zeph::JavaMap>(call.args[1]))
                out.push_back({call.ArgText(0), std::get<Zeph::JavaMap>(call.args[1])});
        return out;
    }
    std::vector<std::string> PlainEvents() const {
        std::vector<std::string> out;
        for (auto& call : java->CallsTo("TJCustomEvent"))
            if (call.args.size() == 1) out.push_back(call.ArgText(0));
        return out;
    }
};

TEST_F(StatisticsTest, MapEventsAreLoggedAndSentWithTheirPairs) {
    MyGameTj::self_Start("3", {"start", "1", "x"});
    MyGameTj::self_InGame("3", {"time", "42"});
    MyGameTj::VideoShow("skin");
    MyGameTj::VideoShow("");
    GameTJ::CustomEvent("evt", "k", "v", {"k", "later"});
    EXPECT_EQ(MapEvents(), (std::vector<Sent>{
                               {"self_Start", {{"level", "3"}, {"start", "1"}}},
                               {"self_InGame", {{"level", "3"}, {"time", "42"}}},
                               {"ad_video_ready", {{"ad_pos", "skin"}}},
                               {"evt", {{"k", "later"}}},
                           }));
    EXPECT_TRUE(engine::Log::Contains("=======> CustomEvent self_Start - level:3,start:1"));
    EXPECT_TRUE(engine::Log::Contains("=======> CustomEvent ad_video_ready - ad_pos:skin"));
}

TEST_F(StatisticsTest, ABlankKeyIsOnlyLoggedAndAnEmptyMapIsNothing) {
    MyGameTj::CustomEvent("evt", GameTJ::EventMap{{" ", "v"}, {"a", "b"}});
    GameTJ::CustomEvent("evt", GameTJ::EventMap{});
    EXPECT_TRUE(MapEvents().empty());
    EXPECT_TRUE(engine::Log::Contains("=======> [Invliad] CustomEvent evt -  :v,a:b"));
    EXPECT_EQ(engine::Log::Count("CustomEvent evt"), 1);
}

TEST_F(StatisticsTest, HomeShowOpensTheBannerAndSendsOncePerRun) {
    java->SetAdReady("banner", true);
    MyGameTj::LoadingShow();
    MyGameTj::HomeShow();
    MyGameTj::HomeShow();
    EXPECT_EQ(PlainEvents(), (std::vector<std::string>{"app_loading_show", "app_home_show"}));
    EXPECT_EQ(java->CallsTo("openAd").size(), 1u);
    EXPECT_TRUE(Kesh::AD::isBannerShowing);
}

TEST_F(StatisticsTest, LevelEventsCarryTheLastEnteredLevel) {
    GameTJ::Level_Enter(7);
    GameTJ::Level_Succ();
    GameTJ::Level_Fail();
    ASSERT_EQ(java->CallsTo("startLevel").size(), 1u);
    EXPECT_EQ(java->CallsTo("startLevel")[0].ArgText(0), "7");
    ASSERT_EQ(java->CallsTo("finishLevel").size(), 1u);
    EXPECT_EQ(java->CallsTo("finishLevel")[0].ArgText(0), "7");
    EXPECT_EQ(java->CallsTo("finishLevel")[0].ArgText(1), "");
    EXPECT_TRUE(engine::Log::Contains("=======> Level_Enter 7"));
    EXPECT_TRUE(engine::Log::Contains("=======> Level_Fail 7"));
}
