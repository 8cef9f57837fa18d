#pragma once
// One HTTP request as Http sends it: method, address, headers, body and time limits.
#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Head, Post };

struct HttpHeader {
    std::string Name;
    std::string Value;
    bool operator==(const HttpHeader&) const = default;
};

using HttpFields = std::vector<std::pair<std::string, std::string>>;  // form fields, sent in this order

struct HttpRequest {
    // Builders
    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    static HttpRequest PostForm(std::string url, const HttpFields& fields);  // application/x-www-form-urlencoded
    static HttpRequest PostRaw(std::string url, std::string body, std::string contentType);
    HttpRequest& AddHeader(std::string name, std::string value);

    HttpMethod Method = HttpMethod::Get;
    std::string Url;                              // http:// or https:// only
    std::vector<HttpHeader> Headers;              // sent as given, after Content-Type
    std::string Body;                             // Post only, sent byte for byte
    std::string ContentType;                      // Post only; empty sends no Content-Type header of ours
    std::chrono::milliseconds ConnectTimeout{0};  // 0: Http's default (10 s)
    std::chrono::milliseconds Timeout{0};         // whole transfer including redirects; 0: Http's default (20 s)
    size_t MaxBodyBytes = 64u << 20;              // a larger response body fails the request (not for Http::Stream)
    std::chrono::milliseconds StallTimeout{
        0};  // > 0: fails after this long without a byte, with no whole-transfer limit
};

}  // namespace engine
