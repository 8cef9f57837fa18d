/*
 * Carries one response from the worker that receives it to the thread that polls it, through
 * fields guarded by one mutex. The worker reports headers, then bytes, then the end; the reader
 * empties the buffer at its own pace.
 */
#include "engine/platform/http/HttpStream.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool HttpStream::HeadersReady() const {
    std::lock_guard lock(mutex);
    return headersReady;
}

int HttpStream::Status() const {
    std::lock_guard lock(mutex);
    return status;
}

std::string HttpStream::Header(std::string_view name) const {
    std::lock_guard lock(mutex);
    for (const auto& h : headers)
        if (h.Name.size() == name.size() && std::equal(name.begin(), name.end(), h.Name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return h.Value;
    return "";
}

// The swap empties the buffer without copying it, so the worker waits for the lock only briefly.
std::string HttpStream::Take() {
    std::lock_guard lock(mutex);
    std::string out;
    out.swap(pending);
    return out;
}

// Ask this before the last Take: once it is true, the next Take gets everything left.
bool HttpStream::IsDone() const {
    std::lock_guard lock(mutex);
    return done;
}

std::string HttpStream::Error() const {
    std::lock_guard lock(mutex);
    return error;
}

void HttpStream::Cancel() {
    cancelled = true;
    std::lock_guard lock(mutex);
    pending.clear();
}

void HttpStream::OnHeaders(int s, std::vector<HttpHeader> h) {
    std::lock_guard lock(mutex);
    status = s;
    headers = std::move(h);
    headersReady = true;
}

void HttpStream::OnBytes(const char* data, size_t size) {
    if (cancelled) return;
    std::lock_guard lock(mutex);
    pending.append(data, size);
}

void HttpStream::OnDone(std::string e) {
    std::lock_guard lock(mutex);
    error = std::move(e);
    done = true;
}

}  // namespace engine
