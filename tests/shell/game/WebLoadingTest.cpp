/*
 * Tests text loading, the network clock and packaged files against a real HTTP server on the
 * loopback interface. Requests are answered on server threads while the game receives the results
 * during stepped frames, so the tests poll with StepUntil instead of counting frames. A Date
 * header in a good answer sets the clock that GameCtrl reports; a failed one leaves the device's
 * time in use.
 */
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/runtime/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/http/Http.h"
#include "engine/platform/storage/Paths.h"
#include "engine/platform/storage/Prefs.h"
#include "shell/config/GameTest.h"
#include "shell/game/GameCtrl.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/LoopbackListener.h"

using Kesh::GameCtrl;

namespace {
// A loopback server: "/text" answers with a Date header, "/missing" 404, "/getTime" fails until
// `failuresLeft` runs out.
class LoopbackServer {
public:
    LoopbackServer() {
        server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("Date", "Sun, 06 Nov 1994 08:49:37 GMT");
            res.set_content("hello", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server.Get("/getTime", [this](const httplib::Request&, httplib::Response& res) {
            ++timeHits;
            // The old value is tested, then lowered: with failuresLeft at 1 the first request gets
            // a 500 and the second succeeds with a date.
            if (failuresLeft-- > 0) {
                res.status = 500;
                return;
            }
            res.set_header("Date", "Mon, 01 Jan 2024 00:00:00 GMT");
        });
        // Listening starts after the handlers are registered, so no request can arrive before its
        // route exists.
        listener.emplace(server);
    }
    ~LoopbackServer() { listener.reset(); }  // before the state its handlers use
    std::string Url(const std::string& path) const { return listener->Url(path); }

    // Atomic because the handlers change these on server threads while the test thread reads and
    // sets them.
    std::atomic<int> timeHits{0};
    std::atomic<int> failuresLeft{0};

private:
    httplib::Server server;
    std::optional<LoopbackListener> listener;
};

// Steps frames until done() or a generous real-time limit: the answers come from a real socket.
bool StepUntil(const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        engine::Engine::Step();
        // Gives the server threads time to answer instead of spinning through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}
}  // namespace

class WebLoadingTest : public ShellTest {
protected:
    // gtest calls this before it destroys the fixture, so the server member is still alive while
    // the HTTP state is reset.
    void TearDown() override {
        engine::Http::ResetForTests();
        engine::Clock::ResetForTests();
        ShellTest::TearDown();
    }
    LoopbackServer server;
};

TEST_F(WebLoadingTest, ATextAnswerWithADateSetsTheNetworkClock) {
    // A placeholder no answer contains, so an empty body can be told apart from no answer yet.
    std::string body = "unset";
    GameCtrl::inst()->LoadWebText(server.Url("/text"), [&](std::string text) { body = std::move(text); });
    ASSERT_TRUE(StepUntil([&] { return body != "unset"; }));
    EXPECT_EQ(body, "hello");
    GameCtrl::DateTime now;
    ASSERT_TRUE(GameCtrl::TryGetTimeNow(now));
    auto expected = std::chrono::system_clock::from_time_t(784111777);  // 1994-11-06 08:49:37 UTC
    // The clock runs on after the header is read, hence a tolerance of a minute.
    EXPECT_NEAR(std::chrono::duration<double>(now - expected).count(), 0, 60);
}

TEST_F(WebLoadingTest, AFailedLoadAnswersEmptyOnceWithTwoLogLinesAndLeavesTheClock) {
    int calls = 0;
    std::string body = "unset";
    GameCtrl::inst()->LoadWebText(server.Url("/missing"), [&](std::string text) {
        ++calls;
        body = std::move(text);
    });
    ASSERT_TRUE(StepUntil([&] { return calls > 0; }));
    EXPECT_EQ(body, "");
    EXPECT_TRUE(engine::Log::Contains("request failed from url : " + server.Url("/missing")));
    EXPECT_TRUE(engine::Log::Contains("HTTP 404"));
    // With the device clock pinned, an exact match shows that the failed answer supplied no date.
    engine::Clock::SetNowForTests(std::chrono::system_clock::from_time_t(1600000000));
    EXPECT_EQ(GameCtrl::GetTimeNow(), std::chrono::system_clock::from_time_t(1600000000));  // the device's time
    // Extra frames would expose a callback that fires a second time.
    Frames(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebLoadingTest, TheClockRoutineWaitsForTheNetworkThenAsksEverySixSeconds) {
    GameCtrl::dateUrls = {server.Url("/getTime")};
    bool online = false;
    GameCtrl::internetReachable = [&] { return online; };
    server.failuresLeft = 1;
    GameCtrl::inst()->GetDateTimeFromNet();
    // If this call started a second routine, the hit counts below would be too high.
    GameCtrl::inst()->GetDateTimeFromNet();  // once per process
    engine::Engine::Advance(2);
    EXPECT_EQ(server.timeHits, 0);
    online = true;
    ASSERT_TRUE(StepUntil([&] { return server.timeHits == 1; }));
    // The hit is counted on the server thread before the reply is back, so wait until the game has
    // handled the failure; the six-second pause is measured from there.
    ASSERT_TRUE(StepUntil([&] { return engine::Log::Contains("get datetime failed from url : "); }));
    engine::Engine::Advance(5);
    EXPECT_EQ(server.timeHits, 1);
    // 5 s plus 1.1 s passes the six-second mark, and the second request succeeds.
    engine::Engine::Advance(1.1);
    ASSERT_TRUE(StepUntil([&] { return GameCtrl::hasDetectDateTime; }));
    EXPECT_EQ(server.timeHits, 2);
    // More than two further intervals pass without a request, so the routine stops once it has a
    // date.
    engine::Engine::Advance(13);
    EXPECT_EQ(server.timeHits, 2);
    GameCtrl::DateTime today;
    ASSERT_TRUE(GameCtrl::TryGetTimeToday(today));
    auto local = engine::Clock::ToLocal(today);
    // "Today" means midnight in local time, so the value is converted before its hours are
    // checked.
    EXPECT_EQ(local.hour + local.minute + local.second, 0);
}

TEST_F(WebLoadingTest, PackagedFilesLoadAndPathsCannotLeaveTheAssetsFolder) {
    std::string config = "unset", escaped = "unset", blank = "unset";
    auto* ctrl = GameCtrl::inst();
    // A leading slash still means a path inside the assets folder, while ".." is refused with an
    // empty text.
    ctrl->LoadStreamingAsset("/mygameconfig.json", [&](std::string t) { config = std::move(t); });
    ctrl->LoadStreamingAsset("../CMakeLists.txt", [&](std::string t) { escaped = std::move(t); });
    ctrl->LoadStreamingAsset(" ", [&](std::string t) { blank = std::move(t); });
    EXPECT_EQ(blank, "");  // at once
    Frames(1);
    EXPECT_NE(config.find("\"configs\""), std::string::npos);
    EXPECT_EQ(escaped, "");
}
