#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/common/Log.h"
#include "shell/services/Location.h"
#include "shell/services/ShellSettings.h"
#include "tests/shell/ShellFixture.h"
#include "tests/shell/services/LoopbackServer.h"
#include "tests/support/DeadPort.h"

using Kesh::Location;

class LocationTest : public ShellTest {
protected:
    void UseHost(const std::string& host) {
        Kesh::ShellSettings settings;
        settings.locationHost = host;
        settings.locationAk = Key;
        Kesh::ShellSettings::SetForTests(settings);
    }
    // Frames until the reply line was logged; the request runs on a real thread.
    bool Answered() {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            if (engine::Log::Contains("GetLocationInfo response: ")) return true;
            engine::Engine::Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    bool NoLineHoldsTheKey() const {
        for (const auto& line : engine::Log::Lines())
            if (line.text.find(Key) != std::string::npos) return false;
        return true;
    }
    static constexpr const char* Key = "k3y0123456789abcdef0123456789abc";
    LoopbackServer server;
};

TEST_F(LocationTest, AReplyIsReadIntoTheLocationRecord) {
    UseHost(server.Url(""));
    server.SetLocationReply(R"({"address":"CN|广东|深圳","status":0,"content":{"address":"广东省深圳市",
        "address_detail":{"city":"深圳市","city_code":340,"province":"广东省","district":"","street":"","street_number":""},
        "point":{"x":"114.02597366","y":"22.54605355"}}})");
    Location::GetLocationInfo();
    ASSERT_TRUE(Answered());
    ASSERT_TRUE(Location::info);
    EXPECT_EQ(Location::info->content.address_detail.city, "深圳市");
    EXPECT_EQ(Location::info->content.address_detail.city_code, 340);
    EXPECT_EQ(Location::info->content.point.y, "22.54605355");
    auto query = server.LastQuery();
    EXPECT_EQ(query.find("ak")->second, Key);
    EXPECT_EQ(query.find("coor")->second, "bd09ll");
    EXPECT_TRUE(NoLineHoldsTheKey());
}

TEST_F(LocationTest, InvalidJsonOrNoAnswerLeavesTheLastRecordAndNeverLogsTheKey) {
    Location::info = std::make_shared<Location::LocationInfo>();
    Location::info->address = "earlier";
    UseHost(server.Url(""));
    server.SetLocationReply("<html>busy</html>");
    Location::GetLocationInfo();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Location::info->address, "earlier");

    engine::Log::Clear();
    const DeadPort deadPort;
    UseHost(deadPort.Url());
    Location::GetLocationInfo();
    ASSERT_TRUE(Answered());
    EXPECT_EQ(Location::info->address, "earlier");
    EXPECT_TRUE(engine::Log::Contains("request failed from url : " + deadPort.Url("/location/ip")));
    EXPECT_TRUE(NoLineHoldsTheKey());
}
