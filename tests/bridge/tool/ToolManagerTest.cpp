#include <httplib.h>

#include <chrono>
#include <optional>
#include <thread>

#include "bridge/tool/ToolManager.h"
#include "engine/platform/http/Http.h"
#include "tests/bridge/BridgeFixture.h"
#include "tests/support/DeadPort.h"
#include "tests/support/LoopbackListener.h"

using namespace Zeph;

namespace {

// Steps the game until the predicate holds; HTTP runs in real time.
template <class P>
bool StepUntil(P done, double realSeconds = 10) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    while (!done() && std::chrono::steady_clock::now() < until) {
        engine::Engine::Step();
        if (engine::Http::InFlight() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

class LoopbackServer {
public:
    LoopbackServer() {
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                contentType = req.get_header_value("Content-Type");
                body = req.body;
            }
            res.set_content("ok:" + req.body, "text/plain");
        });
        server.Post("/postLittleGameData", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(mutex);
            contentType = req.get_header_value("Content-Type");
            res.set_content("raw", "text/plain");
        });
        server.Post("/empty", [](const httplib::Request&, httplib::Response& res) { res.status = 200; });
        server.Post("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        listener.emplace(server);
    }
    ~LoopbackServer() { listener.reset(); }  // before the state its handlers use
    std::string Url(const std::string& path) const { return listener->Url(path); }
    std::string ContentType() {
        std::lock_guard<std::mutex> lock(mutex);
        return contentType;
    }
    std::string Body() {
        std::lock_guard<std::mutex> lock(mutex);
        return body;
    }

private:
    httplib::Server server;
    std::optional<LoopbackListener> listener;
    std::mutex mutex;
    std::string contentType, body;
};

struct Outcome {
    std::optional<std::string> success, error;
    bool Done() const { return success || error; }
};

}  // namespace

TEST_F(BridgeTest, HttpRequestPostsTheBodyWithItsContentTypeAndAnswersOnTheMainThread) {
    LoopbackServer server;
    auto* tool = ToolManager::Instance();
    const auto mainThread = std::this_thread::get_id();
    Outcome out;
    bool onMain = false;
    tool->HttpRequest(
        server.Url("/echo"), "a=1&b=2",
        [&](const std::string& body) {
            onMain = std::this_thread::get_id() == mainThread;
            out.success = body;
        },
        [&](const std::string& e) { out.error = e; });
    ASSERT_TRUE(StepUntil([&] { return out.Done(); }));
    EXPECT_EQ(out.success, "ok:a=1&b=2");
    EXPECT_TRUE(onMain);
    EXPECT_EQ(server.ContentType(), "application/x-www-form-urlencoded");
    EXPECT_TRUE(engine::Log::Contains("[HttpRequest] HttpRequest url = " + server.Url("/echo") +
                                      "     requestParams = a=1&b=2"));
    EXPECT_TRUE(engine::Log::Contains("HttpRequest responseCode:200   response: ok:a=1&b=2"));

    Outcome raw;
    tool->HttpRequest(
        server.Url("/postLittleGameData"), "bytes", [&](const std::string& b) { raw.success = b; },
        [&](const std::string& e) { raw.error = e; });
    ASSERT_TRUE(StepUntil([&] { return raw.Done(); }));
    EXPECT_EQ(server.ContentType(), "application/octet-stream");
}

TEST_F(BridgeTest, HttpErrorsGoToOnError) {
    LoopbackServer server;
    auto* tool = ToolManager::Instance();
    struct Case {
        std::string path;
        std::string expectedError;
    };
    for (const auto& c : {Case{"/empty", ""}, Case{"/missing", "not here"}}) {
        Outcome out;
        tool->HttpRequest(
            server.Url(c.path), "x", [&](const std::string& b) { out.success = b; },
            [&](const std::string& e) { out.error = e; });
        ASSERT_TRUE(StepUntil([&] { return out.Done(); })) << c.path;
        EXPECT_FALSE(out.success) << c.path;
        EXPECT_EQ(out.error, c.expectedError) << c.path;
    }
    const DeadPort deadPort;
    Outcome down;
    tool->HttpRequest(
        deadPort.Url("/x"), "x", [&](const std::string& b) { down.success = b; },
        [&](const std::string& e) { down.error = e; });
    ASSERT_TRUE(StepUntil([&] { return down.Done(); }));
    EXPECT_FALSE(down.error->empty());
    EXPECT_TRUE(engine::Log::Contains("HttpRequest NetworkError response: "));
}

TEST_F(BridgeTest, ToolWrappersAndJsonHelpers) {
    EXPECT_EQ(ToolManager::DictionaryToJson({{"b", "1"}, {"a", "\""}}), "{\"b\":\"1\",\"a\":\"\\\"\"}");
    EXPECT_TRUE(ToolManager::IsJson("{\"a\":1}"));
    EXPECT_FALSE(ToolManager::IsJson("[1]"));
    EXPECT_FALSE(ToolManager::IsJson("{"));
    EXPECT_EQ(ToolManager::GetRandomString(25).size(), 25u);
    EXPECT_EQ(ToolManager::Base64Encode("foobar"), "Zm9vYmFy");
    auto frame = ToolManager::StreamRequestByte("hello", "t");
    EXPECT_EQ(ToolManager::StreamResponseString("t", frame), "hello");
    ToolManager::Instance()->ShockPhoneTime(250);
    ToolManager::Instance()->ApplicationExit();
    EXPECT_EQ(std::get<std::int64_t>(java->CallsTo("shockPhoneTime").at(0).args.at(0)), 250);
    EXPECT_EQ(java->CallsTo("applicationExit").size(), 1u);
}
