#pragma once
// HTTP client over libcurl. SendAsync runs each request on its own worker thread and hands the
// response to the main thread through MainThreadQueue (so a callback runs inside a later
// MainThreadQueue::Drain, never on the worker). Failures are results, not exceptions: status 0 and
// an error text.
//
// Policy: TLS peers and host names are verified; only http and https are spoken; redirects are
// followed (at most 5) but never from https down to http, nor to any other scheme. Time limits
// default to 10 s to connect and 20 s for the whole transfer.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/http/HttpRequest.h"
#include "engine/platform/http/HttpResponse.h"
#include "engine/platform/http/HttpStream.h"

namespace engine {

class Http final {
public:
    using Callback = std::function<void(HttpResponse)>;

    // Sending
    static void SendAsync(HttpRequest request, Callback onDone);     // any thread; onDone runs on the main thread
    static HttpResponse Send(const HttpRequest& request);            // blocks the calling thread
    static std::shared_ptr<HttpStream> Stream(HttpRequest request);  // body handed over as it arrives

    // Encoding
    static std::string FormEncode(const HttpFields& fields);  // "k=v&k2=v2", space as '+', others %XX
    static std::string UrlEncode(std::string_view text);      // keeps A-Z a-z 0-9 - . _ ~, the rest %XX

    // Settings
    static void SetDefaultTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total);
    static std::chrono::milliseconds DefaultConnectTimeout();
    static std::chrono::milliseconds DefaultTimeout();

    // Lifetime
    static size_t InFlight();     // async requests not finished yet
    static void Shutdown();       // aborts transfers in flight and joins their threads; their callbacks never run
    static void ResetForTests();  // Shutdown, then default time limits again
};

}  // namespace engine
