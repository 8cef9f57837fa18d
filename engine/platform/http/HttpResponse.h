#pragma once
// What came back from an HTTP request. Status 0 means no response arrived; Error then says why.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/http/HttpRequest.h"

namespace engine {

struct HttpResponse {
    // Queries
    bool Ok() const;                                  // a response arrived with a 2xx status
    bool IsNetworkError() const;                      // no response at all (Status 0)
    std::string Header(std::string_view name) const;  // first header of that name, any case; "" when absent

    int Status = 0;                   // HTTP status of the final response; 0 on a transport failure
    std::string Body;                 // raw bytes; empty on a transport failure
    std::vector<HttpHeader> Headers;  // of the final response (after redirects), in arrival order
    std::string Url;                  // the address that answered, after redirects
    std::string Error;                // transport failure text; empty when a response arrived (even a 404)
};

}  // namespace engine
