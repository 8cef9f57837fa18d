#pragma once
// A request whose body is handed over as it arrives: Http::Stream runs it on a worker thread, and the
// main thread takes the bytes received so far with Take(), e.g. once a frame. The status and headers of
// the final response are known (HeadersReady) before its first byte can be taken. Instead of a limit on
// the whole transfer, the request fails when no byte arrives for its StallTimeout. Cancel() ends it at
// the next chance; a cancelled stream never delivers more bytes.
#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/http/HttpRequest.h"

namespace engine {

class HttpStream final {
public:
    // Main thread
    bool HeadersReady() const;
    int Status() const;                               // 0 until the headers are in
    std::string Header(std::string_view name) const;  // of the final response; "" when absent
    std::string Take();                               // the bytes received since the last Take
    bool IsDone() const;                              // the transfer ended; Take may still hold its last bytes
    std::string Error() const;                        // why it failed; "" when the response arrived whole
    void Cancel();
    bool IsCancelled() const { return cancelled.load(); }

    // Worker side (Http)
    void OnHeaders(int status, std::vector<HttpHeader> headers);
    void OnBytes(const char* data, size_t size);
    void OnDone(std::string error);

private:
    mutable std::mutex mutex;
    bool headersReady = false;
    int status = 0;
    std::vector<HttpHeader> headers;
    std::string pending;
    bool done = false;
    std::string error;
    std::atomic<bool> cancelled{false};
};

}  // namespace engine
