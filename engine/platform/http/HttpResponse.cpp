/*
 * Answers questions about a finished response from its stored fields alone; a 404 is neither Ok
 * nor a network error.
 */
#include "engine/platform/http/HttpResponse.h"

#include <algorithm>
#include <cctype>

namespace engine {

bool HttpResponse::Ok() const { return Error.empty() && Status >= 200 && Status < 300; }

bool HttpResponse::IsNetworkError() const { return Status == 0; }

std::string HttpResponse::Header(std::string_view name) const {
    auto same = [name](const HttpHeader& h) {
        // Passing both end iterators makes equal compare lengths too, so "ETag" matches "etag" but
        // not "etag2".
        return std::equal(h.Name.begin(), h.Name.end(), name.begin(), name.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    auto it = std::find_if(Headers.begin(), Headers.end(), same);
    return it == Headers.end() ? std::string{} : it->Value;
}

}  // namespace engine
