/*
 * Builds the plain value that describes a request. The factories go through one private
 * constructor, which fixes the method and body kind together, and the setters return the request
 * so that calls can be chained.
 */
#include "host/net/HttpRequest.h"

#include <algorithm>
#include <utility>

namespace host {

bool HttpHeaderNameEquals(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // The four-iterator form also compares lengths, so "Content" does not match "Content-Type".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

HttpRequest::HttpRequest(HttpMethod method, std::string url, HttpBodyKind kind)
    : method_(method), url_(std::move(url)), bodyKind_(kind) {}

HttpRequest HttpRequest::Get(std::string url) {
    return HttpRequest(HttpMethod::Get, std::move(url), HttpBodyKind::None);
}

HttpRequest HttpRequest::PostForm(std::string url, std::vector<HttpField> fields) {
    HttpRequest request(HttpMethod::Post, std::move(url), HttpBodyKind::Form);
    request.fields_ = std::move(fields);
    return request;
}

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    HttpRequest request(HttpMethod::Post, std::move(url), HttpBodyKind::Json);
    request.json_ = std::move(json);
    return request;
}

HttpRequest HttpRequest::PostMultipart(std::string url, std::vector<HttpField> fields, HttpFilePart file) {
    HttpRequest request(HttpMethod::Post, std::move(url), HttpBodyKind::Multipart);
    request.fields_ = std::move(fields);
    request.filePart_ = std::move(file);
    return request;
}

HttpRequest& HttpRequest::SetHeader(std::string name, std::string value) {
    // Runs before name is moved from, because the predicate reads it. Setting "content-type" after
    // "Content-Type" leaves one header, now last in the list.
    std::erase_if(headers_, [&](const HttpField& h) { return HttpHeaderNameEquals(h.name, name); });
    headers_.push_back({std::move(name), std::move(value)});
    return *this;
}

HttpRequest& HttpRequest::SetTimeoutMs(long milliseconds) {
    // Negative values become 0, which means no limit.
    timeoutMs_ = std::max(0L, milliseconds);
    return *this;
}

HttpRequest& HttpRequest::SetMaxReplyBytes(std::size_t bytes) {
    // A cap of 0 makes any reply with a non-empty body fail as too large.
    maxReplyBytes_ = bytes;
    return *this;
}

// The pointer goes stale at the next SetHeader, which may move or erase the stored fields.
const std::string* HttpRequest::header(std::string_view name) const {
    for (const auto& h : headers_)
        if (HttpHeaderNameEquals(h.name, name)) return &h.value;
    return nullptr;
}

}  // namespace host
