/*
 * Runs the HTTP client against a real loopback server, through blocking sends, async sends and
 * streams. An async answer is only queued when its request ends, so a test has to drain
 * MainThreadQueue to receive it, which Await does in a loop. The server's handlers store what they
 * received in the fixture's strings, and the test body compares those once it has the answer. The
 * client and the queue are reset both before the routes are set up and while the fixture is taken
 * down, so each test begins with no request or answer of the one before.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <optional>
#include <thread>

#include "engine/core/runtime/MainThreadQueue.h"
#include "engine/platform/http/Http.h"
#include "tests/support/DeadPort.h"
#include "tests/support/LoopbackListener.h"

using namespace std::chrono_literals;
using engine::Http;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::HttpStream;
using engine::MainThreadQueue;

namespace {

// A loopback server on an ephemeral port with the routes the tests need.
class HttpTest : public ::testing::Test {
protected:
    void SetUp() override {
        Http::ResetForTests();
        MainThreadQueue::ResetForTests();
        server.Get("/hello", [this](const httplib::Request& req, httplib::Response& res) {
            lastClientHeader = req.get_header_value("X-Client");
            res.set_header("X-Test", "yes");
            res.set_content("hi 中文", "text/plain; charset=utf-8");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("not here", "text/plain");
        });
        server.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            lastBody = req.body;
            lastContentType = req.get_header_value("Content-Type");
            res.set_content("ok", "text/plain");
        });
        server.Get("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/hello"); });
        // An HTTP redirect that points at a local file, for checking that the client does not
        // follow it out of http and https.
        server.Get("/to-file",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/hostname"); });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1000, 'x'), "text/plain");
        });
        server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            std::unique_lock lock(stallMutex);
            // Holds the answer until TearDown sets `released`, or for 5 s. The client limits used
            // against this route are 300 ms and 1 s, so the client gives up first. The predicate
            // also covers a release that came before the wait began.
            stallCv.wait_for(lock, 5s, [this] { return released; });
            res.set_content("late", "text/plain");
        });
        server.Get("/trickle", [](const httplib::Request&, httplib::Response& res) {
            // The offset is the number of bytes already sent, so it picks both the letter and the
            // end: 0 sends 100 times 'a', 400 sends 100 times 'e', and 500 finishes. With 100 ms
            // before each chunk the body takes about 500 ms.
            res.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
                if (offset >= 500) {
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(100ms);
                sink.write(std::string(100, static_cast<char>('a' + offset / 100)).data(), 100);
                return true;
            });
        });
        // Comes after the routes are registered, so the first request already finds them all.
        listener.emplace(server);
    }

    void TearDown() override {
        {
            // Setting the flag under the handler's mutex keeps the wake-up from falling between
            // its check and its wait. It is done before the listener goes, so that a handler in
            // /stall need not sit out its 5 s.
            std::lock_guard lock(stallMutex);
            released = true;
        }
        stallCv.notify_all();
        Http::ResetForTests();
        listener.reset();
        MainThreadQueue::ResetForTests();
    }

    std::string Url(const std::string& path) const { return listener->Url(path); }

    // Sends through the async path and drains the main-thread queue until the answer comes (at most 10 s).
    HttpResponse Await(HttpRequest request) {
        std::optional<HttpResponse> result;
        // The callback writes to a local by reference without a lock; this works because it runs
        // inside Drain, on this same thread.
        Http::SendAsync(std::move(request), [&result](HttpResponse r) { result = std::move(r); });
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (!result && std::chrono::steady_clock::now() < deadline) {
            MainThreadQueue::Drain();
            std::this_thread::sleep_for(2ms);
        }
        EXPECT_TRUE(result.has_value()) << "no answer within 10 s";
        // With no answer, the expectation above has already failed the test; a default response
        // lets the caller carry on without reading an empty optional.
        return result.value_or(HttpResponse{});
    }

    // Waits without draining, so finished requests leave their answers in the queue for the caller
    // to examine.
    static bool WaitIdle() {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (Http::InFlight() > 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(2ms);
        return Http::InFlight() == 0;
    }

    // Declared before the listener that is built on it, so it is destroyed after the listener even
    // if TearDown did not clear that.
    httplib::Server server;
    std::optional<LoopbackListener> listener;
    std::string lastClientHeader, lastBody, lastContentType;
    std::mutex stallMutex;
    std::condition_variable stallCv;
    bool released = false;
};

}  // namespace

TEST_F(HttpTest, GetReturnsStatusBodyAndHeadersAndSendsRequestHeaders) {
    const HttpResponse r = Await(HttpRequest::Get(Url("/hello")).AddHeader("X-Client", "unit test"));
    EXPECT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.Status, 200);
    EXPECT_EQ(r.Body, "hi 中文");
    // Header names are matched without regard to case: the server sent "X-Test". A header that is
    // absent reads as an empty string.
    EXPECT_EQ(r.Header("x-test"), "yes");
    EXPECT_EQ(r.Header("Content-Type"), "text/plain; charset=utf-8");
    EXPECT_EQ(r.Header("X-Absent"), "");
    EXPECT_EQ(lastClientHeader, "unit test");

    const HttpResponse blocking = Http::Send(HttpRequest::Get(Url("/hello")));
    EXPECT_EQ(blocking.Body, "hi 中文");
}

TEST_F(HttpTest, PostsFormFieldsInOrderAndRawBodiesByteForByte) {
    const engine::HttpFields fields{{"value", "eyJh+/=="}, {"a", "x y"}, {"sym", "&=%~"}, {"名", "中"}, {"empty", ""}};
    const HttpResponse r = Await(HttpRequest::PostForm(Url("/echo"), fields));
    EXPECT_TRUE(r.Ok()) << r.Error;
    EXPECT_EQ(r.Body, "ok");
    // In a form a space becomes '+', so a real '+' has to travel as %2B; '/', '=', '&' and '%' are
    // escaped too, while '~' stays. Non-ASCII text is escaped byte by byte, 中 giving three UTF-8
    // bytes, and an empty value keeps its "name=".
    EXPECT_EQ(lastBody, "value=eyJh%2B%2F%3D%3D&a=x+y&sym=%26%3D%25~&%E5%90%8D=%E4%B8%AD&empty=");
    EXPECT_EQ(lastContentType, "application/x-www-form-urlencoded");

    // The explicit length is needed because the second byte is a NUL, at which the string would
    // otherwise end. The bytes are a, NUL, b, CR, LF and 0xff.
    const std::string binary("a\0b\r\n\xff", 6);
    EXPECT_TRUE(Await(HttpRequest::PostRaw(Url("/echo"), binary, "application/octet-stream")).Ok());
    EXPECT_EQ(lastBody, binary);
    EXPECT_EQ(lastContentType, "application/octet-stream");
}

TEST_F(HttpTest, AnswerArrivesOnlyThroughDrainOnTheMainThread) {
    bool called = false;
    std::thread::id calledOn;
    Http::SendAsync(HttpRequest::Get(Url("/hello")), [&](HttpResponse r) {
        called = true;
        calledOn = std::this_thread::get_id();
        EXPECT_EQ(r.Status, 200);
    });
    ASSERT_TRUE(WaitIdle());
    EXPECT_FALSE(called);
    // The request no longer counts as in flight, yet its callback has not run: the answer waits in
    // the queue until someone drains it.
    EXPECT_EQ(MainThreadQueue::Pending(), 1u);
    MainThreadQueue::Drain();
    EXPECT_TRUE(called);
    EXPECT_EQ(calledOn, std::this_thread::get_id());
}

TEST_F(HttpTest, HttpErrorStatusIsAResponseNotATransportError) {
    const HttpResponse r = Await(HttpRequest::Get(Url("/missing")));
    EXPECT_EQ(r.Status, 404);
    EXPECT_EQ(r.Body, "not here");
    // Error is kept for failures to get an answer at all. A 404 was received in full, so Error is
    // empty and the body is kept, but Ok() is still false.
    EXPECT_EQ(r.Error, "");
    EXPECT_FALSE(r.Ok());
    EXPECT_FALSE(r.IsNetworkError());
}

TEST_F(HttpTest, RedirectsAreFollowedOnlyToHttpOrHttps) {
    const HttpResponse followed = Await(HttpRequest::Get(Url("/redirect")));
    EXPECT_EQ(followed.Status, 200);
    EXPECT_EQ(followed.Body, "hi 中文");
    // The response carries the address finally reached, not the one asked for.
    EXPECT_EQ(followed.Url, Url("/hello"));

    const HttpResponse refused = Await(HttpRequest::Get(Url("/to-file")));
    // A refused redirect is reported as a failure with status 0, not as the 302 that the server
    // sent.
    EXPECT_EQ(refused.Status, 0);
    EXPECT_NE(refused.Error, "");
    EXPECT_EQ(refused.Body, "");
}

TEST_F(HttpTest, ConnectionRefusedGivesAnErrorResult) {
    const DeadPort deadPort;
    const HttpResponse r = Await(HttpRequest::Get(deadPort.Url("/")));
    EXPECT_TRUE(r.IsNetworkError());
    EXPECT_NE(r.Error, "");
    EXPECT_FALSE(r.Ok());
}

TEST_F(HttpTest, StalledServerFailsAtTheConfiguredTimeout) {
    HttpRequest request = HttpRequest::Get(Url("/stall"));
    request.Timeout = 300ms;
    const auto start = std::chrono::steady_clock::now();
    const HttpResponse r = Await(request);
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Error, "");
    // The bound lies between the 300 ms limit and the 5 s for which /stall holds its answer, so a
    // client that ignored its timeout would fail here.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);

    // The default limit applies when the request sets none.
    Http::SetDefaultTimeouts(1s, 300ms);
    EXPECT_EQ(Http::Send(HttpRequest::Get(Url("/stall"))).Status, 0);
}

TEST_F(HttpTest, OversizedBodyFailsInsteadOfGrowingWithoutBound) {
    HttpRequest request = HttpRequest::Get(Url("/big"));
    // /big sends 1000 bytes, ten times this limit. The result is an error with status 0, although
    // the server itself answered 200.
    request.MaxBodyBytes = 100;
    const HttpResponse r = Http::Send(request);
    EXPECT_EQ(r.Status, 0);
    EXPECT_NE(r.Error.find("larger"), std::string::npos) << r.Error;
}

TEST_F(HttpTest, BadRequestsFailWithoutSending) {
    HttpRequest injected = HttpRequest::Get(Url("/hello"));
    // CR LF ends a header line, so this value would add a Host header of its own to the request;
    // it has to be rejected before anything is sent.
    injected.AddHeader("X-Bad", "a\r\nHost: evil");
    for (const HttpRequest& request : {HttpRequest::Get("ftp://127.0.0.1/file"),
                                       HttpRequest::Get("file:///etc/hostname"), HttpRequest::Get(""), injected}) {
        const HttpResponse r = Http::Send(request);
        EXPECT_EQ(r.Status, 0) << request.Url;
        EXPECT_NE(r.Error, "") << request.Url;
    }
    EXPECT_EQ(lastClientHeader, "");
}

TEST_F(HttpTest, ResetAbortsRequestsInFlightAndDropsTheirAnswers) {
    bool called = false;
    Http::SendAsync(HttpRequest::Get(Url("/stall")), [&](HttpResponse) { called = true; });
    Http::SendAsync(HttpRequest::Get(Url("/hello")), [&](HttpResponse) { called = true; });
    // Gives /hello time to finish and queue its answer while /stall is still held, so the reset
    // meets a queued answer as well as a running request.
    std::this_thread::sleep_for(50ms);
    const auto start = std::chrono::steady_clock::now();
    Http::ResetForTests();
    // Less than the 5 s hold of /stall, so waiting for the server to answer would not pass.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    EXPECT_EQ(Http::InFlight(), 0u);
    MainThreadQueue::Drain();
    EXPECT_FALSE(called);
}

// Takes a stream's bytes once every 20 ms until it ends (at most 10 s); counts the takes that held some.
std::string TakeAll(HttpStream& stream, int& pieces) {
    std::string all;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (bool ended = false; !ended && std::chrono::steady_clock::now() < deadline;) {
        // The end is read before the bytes are taken. In the other order, a last piece arriving
        // between the two calls would be left behind when the loop stops.
        ended = stream.IsDone();
        std::string piece = stream.Take();
        if (!piece.empty()) ++pieces;
        all += piece;
        std::this_thread::sleep_for(20ms);
    }
    return all;
}

TEST_F(HttpTest, AStreamHandsOverItsBytesAsTheyArrivePastTheWholeTransferLimit) {
    Http::SetDefaultTimeouts(1s, 200ms);  // the trickle takes 500 ms: only the stall limit applies
    HttpRequest request = HttpRequest::Get(Url("/trickle"));
    // Measures the gap between bytes, not the whole transfer: the chunks come about 100 ms apart,
    // well within 2 s.
    request.StallTimeout = 2s;
    auto stream = Http::Stream(request);
    int pieces = 0;
    const std::string body = TakeAll(*stream, pieces);
    EXPECT_EQ(stream->Error(), "");
    EXPECT_TRUE(stream->HeadersReady());
    EXPECT_EQ(stream->Status(), 200);
    EXPECT_EQ(stream->Header("content-type"), "application/octet-stream");
    EXPECT_EQ(body, std::string(100, 'a') + std::string(100, 'b') + std::string(100, 'c') + std::string(100, 'd') +
                        std::string(100, 'e'));
    // Five chunks are sent and polled for every 20 ms. Asking for three leaves room for some to be
    // taken together on a slow machine, yet a body delivered in one piece still fails.
    EXPECT_GE(pieces, 3);
}

TEST_F(HttpTest, AStalledOrCancelledStreamEndsWithAnError) {
    HttpRequest request = HttpRequest::Get(Url("/stall"));
    request.StallTimeout = 1s;
    auto stalled = Http::Stream(request);
    int pieces = 0;
    TakeAll(*stalled, pieces);
    EXPECT_TRUE(stalled->IsDone());
    EXPECT_NE(stalled->Error().find("no data"), std::string::npos) << stalled->Error();

    auto cancelled = Http::Stream(HttpRequest::Get(Url("/trickle")));
    // The first chunk is sent only after 100 ms, so a cancel right after the start leaves no bytes
    // to take.
    cancelled->Cancel();
    const std::string body = TakeAll(*cancelled, pieces);
    EXPECT_EQ(body, "");
    EXPECT_NE(cancelled->Error(), "");
}

TEST(HttpEncode, UrlAndFormEncoding) {
    // UrlEncode writes a space as %20 where FormEncode writes '+'. Both escape a literal '+' as
    // %2B.
    EXPECT_EQ(Http::UrlEncode("aZ09-._~ /?&=+%中"), "aZ09-._~%20%2F%3F%26%3D%2B%25%E4%B8%AD");
    EXPECT_EQ(Http::FormEncode({{"a b", "c d"}, {"x", "+"}}), "a+b=c+d&x=%2B");
    EXPECT_EQ(Http::FormEncode({}), "");
}
