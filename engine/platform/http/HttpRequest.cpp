/*
 * Fills in request values for Http to send. Each builder starts from a default HttpRequest and
 * returns it by value; nothing is checked or sent at this point.
 */
#include "engine/platform/http/HttpRequest.h"

#include "engine/platform/http/Http.h"

namespace engine {

HttpRequest HttpRequest::Get(std::string url) {
    HttpRequest request;
    request.Method = HttpMethod::Get;
    request.Url = std::move(url);
    return request;
}

HttpRequest HttpRequest::Head(std::string url) {
    HttpRequest request = Get(std::move(url));
    request.Method = HttpMethod::Head;
    return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
    return PostRaw(std::move(url), Http::FormEncode(fields), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::PostRaw(std::string url, std::string body, std::string contentType) {
    HttpRequest request;
    request.Method = HttpMethod::Post;
    request.Url = std::move(url);
    request.Body = std::move(body);
    request.ContentType = std::move(contentType);
    return request;
}

// Adding a name that is already present keeps both entries, in call order. The reference returned
// is to this same request, so calls can be chained.
HttpRequest& HttpRequest::AddHeader(std::string name, std::string value) {
    Headers.push_back({std::move(name), std::move(value)});
    return *this;
}

}  // namespace engine
