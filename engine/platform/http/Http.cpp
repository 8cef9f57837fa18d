/*
 * Runs HTTP requests through libcurl, either on the caller's thread (Send) or on one worker thread
 * per request (SendAsync and Stream). All three go through Perform, which checks the request, sets
 * up a curl handle and lets the callbacks fill a response or feed a stream. SendAsync hands its
 * result to MainThreadQueue, so the callback runs where that queue is drained and not on the
 * worker. The shared State keeps the list of workers, the abort flag and the default timeouts.
 * Shutdown aborts and joins the workers, then raises a generation number that cancels callbacks
 * still waiting in the queue.
 */
#include "engine/platform/http/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/core/runtime/MainThreadQueue.h"

namespace engine {

namespace {

constexpr std::chrono::milliseconds StandardConnectTimeout{10'000};
constexpr std::chrono::milliseconds StandardTimeout{20'000};
// A long because curl_easy_setopt is variadic and reads exactly that type for this option.
constexpr long MaxRedirects = 5;

struct Worker {
    std::thread Thread;
    // Shared with the worker's lambda, which sets it as its last step.
    std::shared_ptr<std::atomic<bool>> Done;
};

// Function-local so it is torn down before the statics it uses; joining at exit keeps a running
// worker from outliving the queue it posts to.
struct State {
    std::mutex Mutex;
    std::list<Worker> Workers;
    std::atomic<bool> Aborting{false};
    std::atomic<std::uint64_t> Generation{0};
    std::atomic<long long> ConnectMs{StandardConnectTimeout.count()};
    std::atomic<long long> TotalMs{StandardTimeout.count()};

    // The list is swapped out under the lock but joined outside it, so other calls that need the
    // Mutex do not wait for the threads to end. Aborting must stay true until every join is over,
    // since OnProgress polls it to stop running transfers. Clearing it at the end lets new
    // requests start after a shutdown.
    void JoinAll() {
        std::list<Worker> running;
        {
            std::lock_guard lock(Mutex);
            Aborting = true;
            running.swap(Workers);
        }
        for (auto& w : running)
            if (w.Thread.joinable()) w.Thread.join();
        ++Generation;  // drops results that were posted but not drained yet
        Aborting = false;
    }

    void ReapFinished() {  // caller holds Mutex
        for (auto it = Workers.begin(); it != Workers.end();) {
            // Done is set at the very end of a worker, so this join hardly waits. A joinable
            // std::thread must be joined before erasing, or its destructor ends the program.
            if (it->Done->load()) {
                it->Thread.join();
                it = Workers.erase(it);
            } else {
                ++it;
            }
        }
    }

    ~State() { JoinAll(); }
};

State& Shared() {
    static State state;
    return state;
}

// Workers can get here together, and curl's global setup must run once, before the first handle is
// made.
void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               // The casts matter: tolower is undefined for negative char values, which bytes
               // above 127 can be.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != std::string_view::npos; }

// The back also loses CR and LF, because curl passes each header line with its line ending.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

// The state that curl's callbacks share for one Perform call. It lives on that call's stack, and
// the callbacks get it as their user pointer.
struct Transfer {
    HttpResponse* Response;
    size_t MaxBody;
    bool TooLarge = false;
    const std::atomic<bool>* Abort;
    HttpStream* Stream = nullptr;  // set: the body goes to the stream, not to Response->Body
    int StatusLine = 0;            // of the response whose headers are arriving
};

// Reads the digits after the first space, so "HTTP/2 404" gives 404. Without a space or digits the
// result is 0.
int ParseStatusLine(std::string_view line) {  // "HTTP/1.1 206 Partial Content"
    const size_t space = line.find(' ');
    if (space == std::string_view::npos) return 0;
    int status = 0;
    for (size_t i = space + 1; i < line.size() && std::isdigit(static_cast<unsigned char>(line[i])); ++i)
        status = status * 10 + (line[i] - '0');
    return status;
}

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->Stream) {
        // Returning fewer bytes than were offered makes curl stop with a write error, which
        // Perform reports as a cancellation.
        if (t->Stream->IsCancelled()) return 0;
        t->Stream->OnBytes(data, n);
        return n;
    }
    // Checked before appending, so the body never grows past the limit: with a limit of 10 and 8
    // bytes stored, a chunk of 3 is refused whole.
    if (t->Response->Body.size() + n > t->MaxBody) {
        t->TooLarge = true;
        return 0;  // makes curl fail the transfer
    }
    t->Response->Body.append(data, n);
    return n;
}

// Curl calls this once per header line, the status line and the closing blank line included, and
// for every response in a redirect chain. Returning n tells curl to go on; lines without a name
// before the colon are skipped.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    if (StartsWithNoCase(line, "HTTP/")) {
        t->Response->Headers.clear();  // a new response (after a redirect or a 100 Continue)
        t->StatusLine = ParseStatusLine(line);
        return n;
    }
    if (Trim(line).empty()) {  // the end of one response's headers
        // 1xx and redirect responses are normally followed by another one, so the stream is not
        // told about them. 304 is the exception: it is a final answer although it is in the 3xx
        // range.
        const bool interim = t->StatusLine / 100 == 1 || (t->StatusLine / 100 == 3 && t->StatusLine != 304);
        if (t->Stream && !interim) t->Stream->OnHeaders(t->StatusLine, t->Response->Headers);
        return n;
    }
    const size_t colon = line.find(':');
    if (colon != std::string_view::npos && colon > 0)
        t->Response->Headers.push_back(
            {std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1)))});
    return n;
}

// Curl calls this regularly even while no data arrives, so a silent connection can still be
// stopped. A non-zero result aborts the transfer. Send passes no abort flag, so Shutdown does not
// interrupt it.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    if (t->Stream && t->Stream->IsCancelled()) return 1;
    return t->Abort && t->Abort->load() ? 1 : 0;
}

HttpResponse Failure(std::string error) {
    HttpResponse response;
    response.Error = std::move(error);
    return response;
}

// Does the whole transfer on the calling thread and blocks until it ends. Each failure comes back
// as a new response holding just the error text, so headers or body received before it are
// dropped. An HTTP status such as 404 is not a failure here: it is returned in Status like any
// other.
HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* abort, HttpStream* stream = nullptr) {
    const bool https = StartsWithNoCase(request.Url, "https://");
    if (!https && !StartsWithNoCase(request.Url, "http://"))
        return Failure("only http:// and https:// addresses are supported");
    for (const auto& h : request.Headers)
        if (h.Name.empty() || HasLineBreak(h.Name) || HasLineBreak(h.Value) || h.Name.find(':') != std::string::npos)
            return Failure("invalid request header");
    if (HasLineBreak(request.ContentType)) return Failure("invalid content type");

    GlobalInit();
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) return Failure("could not create an HTTP handle");

    struct SlistDeleter {
        void operator()(curl_slist* list) const { curl_slist_free_all(list); }
    };
    std::unique_ptr<curl_slist, SlistDeleter> headers;
    auto addHeader = [&headers](const std::string& line) {
        curl_slist* next = curl_slist_append(headers.get(), line.c_str());
        // On success curl returns the head of the list, which may be the pointer already owned.
        // Releasing first keeps reset from freeing that list. On failure the old list is untouched
        // and stays owned.
        if (next) {
            (void)headers.release();
            headers.reset(next);
        }
    };
    if (request.Method == HttpMethod::Post && !request.ContentType.empty())
        addHeader("Content-Type: " + request.ContentType);
    // Curl reads "Name:" with nothing after it as an order to remove that header; "Name;" is its
    // way to send one with an empty value.
    for (const auto& h : request.Headers) addHeader(h.Value.empty() ? h.Name + ";" : h.Name + ": " + h.Value);
    if (request.Method == HttpMethod::Post) addHeader("Expect:");  // no 100-continue round trip

    auto& state = Shared();
    // Zero or less means the request sets no timeout of its own. The defaults are read here, so
    // changing them does not affect a transfer already set up.
    const long long connectMs =
        request.ConnectTimeout.count() > 0 ? request.ConnectTimeout.count() : state.ConnectMs.load();
    const long long totalMs = request.Timeout.count() > 0 ? request.Timeout.count() : state.TotalMs.load();

    HttpResponse response;
    Transfer transfer{&response, request.MaxBodyBytes, false, abort, stream};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* h = curl.get();
    curl_easy_setopt(h, CURLOPT_URL, request.Url.c_str());
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorText);
    // Keeps curl from using signals for timeouts, which does not work with several threads.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, MaxRedirects);
    // A request that began on https may not be redirected down to http.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectMs));
    // Curl counts this limit in whole seconds, so it is rounded up: 1500 ms becomes 2 s, and 1 ms
    // becomes 1 s. The total timeout is switched off in this mode.
    if (request.StallTimeout.count() > 0) {
        // A long download may take any time as long as bytes keep coming.
        const long stallSeconds =
            static_cast<long>(std::max<long long>(1, (request.StallTimeout.count() + 999) / 1000));
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, 0L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(h, CURLOPT_LOW_SPEED_TIME, stallSeconds);
    } else {
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, static_cast<long>(totalMs));
    }
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, &transfer);
    // Progress calls are off by default; without this line OnProgress would never run and aborting
    // would not work.
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(h, CURLOPT_XFERINFODATA, &transfer);
    if (headers) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());
    switch (request.Method) {
        case HttpMethod::Get:
            curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
            break;
        case HttpMethod::Head:
            curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
            break;
        case HttpMethod::Post:
            curl_easy_setopt(h, CURLOPT_POST, 1L);
            // The explicit size lets the body contain zero bytes. Curl does not copy the data, so
            // the request must stay alive until the transfer ends.
            curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
            curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.Body.data());
            break;
    }

    const CURLcode code = curl_easy_perform(h);
    if (code != CURLE_OK) {
        std::string text = errorText[0] ? errorText : curl_easy_strerror(code);
        // The size limit is tested first because curl itself only sees a generic write error. A
        // cancelled stream can show up under two codes, from OnBody or from OnProgress, so the
        // stream is asked as well.
        if (transfer.TooLarge)
            text = "response body larger than " + std::to_string(request.MaxBodyBytes) + " bytes";
        else if (code == CURLE_ABORTED_BY_CALLBACK || (stream && stream->IsCancelled()))
            text = stream && stream->IsCancelled() ? "request cancelled" : "request cancelled at shutdown";
        else if (code == CURLE_OPERATION_TIMEDOUT && request.StallTimeout.count() > 0)
            text = "no data for " + std::to_string(request.StallTimeout.count()) + " ms: " + text;
        else if (code == CURLE_UNSUPPORTED_PROTOCOL)
            text = "redirect refused (only http and https, never https to http): " + text;
        return Failure(std::move(text));
    }
    long status = 0;
    curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    response.Status = static_cast<int>(status);
    char* effective = nullptr;
    if (curl_easy_getinfo(h, CURLINFO_EFFECTIVE_URL, &effective) == CURLE_OK && effective) response.Url = effective;
    if (response.Status == 0) return Failure("no HTTP status in the response");
    return response;
}

}  // namespace

// The callback also runs for failed requests, with Error set. It is skipped when a shutdown is
// under way as the transfer ends.
void Http::SendAsync(HttpRequest request, Callback onDone) {
    auto& state = Shared();
    auto done = std::make_shared<std::atomic<bool>>(false);
    const std::uint64_t generation = state.Generation.load();
    // Held until the worker is in the list, so JoinAll cannot run between starting the thread and
    // recording it.
    std::lock_guard lock(state.Mutex);
    state.ReapFinished();
    std::thread thread([&state, done, generation, request = std::move(request), onDone = std::move(onDone)]() mutable {
        HttpResponse response = Perform(request, &state.Aborting);
        if (onDone && !state.Aborting.load()) {
            MainThreadQueue::Post(
                [&state, generation, onDone = std::move(onDone), response = std::move(response)]() mutable {
                    // A shutdown after posting raises the number, say from 0 to 1, and the queued
                    // callback then does nothing.
                    if (state.Generation.load() == generation) onDone(std::move(response));
                });
        }
        // Set after posting, so once InFlight stops counting this request its callback is already
        // queued.
        done->store(true);
    });
    state.Workers.push_back({std::move(thread), std::move(done)});
}

HttpResponse Http::Send(const HttpRequest& request) { return Perform(request, nullptr); }

// Returns at once, while the worker feeds the stream. The worker holds its own reference, so the
// caller may drop the stream early.
std::shared_ptr<HttpStream> Http::Stream(HttpRequest request) {
    auto stream = std::make_shared<HttpStream>();
    auto& state = Shared();
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(state.Mutex);
    state.ReapFinished();
    std::thread thread([&state, done, stream, request = std::move(request)] {
        HttpResponse response = Perform(request, &state.Aborting, stream.get());
        // Covers responses OnHeader held back as interim but that turned out to be final, such as
        // a 3xx without a Location. Headers must be delivered before OnDone.
        if (response.Error.empty() && !stream->HeadersReady()) stream->OnHeaders(response.Status, response.Headers);
        stream->OnDone(response.Error);
        done->store(true);
    });
    state.Workers.push_back({std::move(thread), std::move(done)});
    return stream;
}

// Works byte by byte, so a UTF-8 character becomes several escapes. A space (0x20) gives the
// digits 2 and 0, hence "%20". The unsigned type keeps the index c >> 4 within 0 to 15.
std::string Http::UrlEncode(std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0F]);
        }
    }
    return out;
}

std::string Http::FormEncode(const HttpFields& fields) {
    // A literal '%' has already become "%25" and a literal '+' "%2B", so each "%20" found is a
    // real space and the result stays unambiguous.
    auto encode = [](std::string_view text) {
        std::string out = UrlEncode(text);
        // Forms write a space as '+'; UrlEncode wrote it as %20.
        for (size_t pos = 0; (pos = out.find("%20", pos)) != std::string::npos;) out.replace(pos, 3, "+");
        return out;
    };
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body.push_back('&');
        body += encode(name);
        body.push_back('=');
        body += encode(value);
    }
    return body;
}

// Zero or a negative value restores the standard timeout for that one setting.
void Http::SetDefaultTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds total) {
    auto& state = Shared();
    state.ConnectMs = connect.count() > 0 ? connect.count() : StandardConnectTimeout.count();
    state.TotalMs = total.count() > 0 ? total.count() : StandardTimeout.count();
}

std::chrono::milliseconds Http::DefaultConnectTimeout() { return std::chrono::milliseconds(Shared().ConnectMs.load()); }

std::chrono::milliseconds Http::DefaultTimeout() { return std::chrono::milliseconds(Shared().TotalMs.load()); }

// Finished workers may wait in the list until the next request reaps them, so they are filtered
// out. Blocking Send calls are not counted.
size_t Http::InFlight() {
    auto& state = Shared();
    std::lock_guard lock(state.Mutex);
    return static_cast<size_t>(
        std::count_if(state.Workers.begin(), state.Workers.end(), [](const Worker& w) { return !w.Done->load(); }));
}

// Blocks until every worker has ended. Open streams still get OnDone, with an error if their
// transfer was cut off.
void Http::Shutdown() { Shared().JoinAll(); }

void Http::ResetForTests() {
    Shutdown();
    SetDefaultTimeouts(StandardConnectTimeout, StandardTimeout);
}

}  // namespace engine
