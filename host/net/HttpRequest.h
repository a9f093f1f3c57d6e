#pragma once
// HttpRequest: one request to send through HttpClient — a method, an address, headers, one kind of body,
// a time-out and a cap on how large a reply may grow. A plain value: build it, then hand it over.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace host {

enum class HttpMethod { Get, Post };

enum class HttpBodyKind {
    None,       // GET
    Form,       // fields sent URL-encoded (application/x-www-form-urlencoded)
    Json,       // JSON text sent as UTF-8
    Multipart,  // multipart/form-data: text fields and one file part
};

struct HttpField {
    std::string name;
    std::string value;
};

// The file part of a multipart body.
struct HttpFilePart {
    std::string name;      // the form field's name
    std::string fileName;  // the file name the server sees
    std::vector<std::uint8_t> bytes;
    std::string contentType;  // e.g. "image/png"; "application/octet-stream" when empty
};

class HttpRequest {
public:
    // Replies larger than this fail with a size error unless the request sets its own cap.
    static constexpr std::size_t kDefaultMaxReplyBytes = 64u * 1024u * 1024u;

    static HttpRequest Get(std::string url);
    static HttpRequest PostForm(std::string url, std::vector<HttpField> fields);
    // Sent with "Content-Type: application/json" unless the request sets its own Content-Type.
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostMultipart(std::string url, std::vector<HttpField> fields, HttpFilePart file);

    // Adds a header, replacing any earlier one of the same name (names compare case-insensitively).
    HttpRequest& SetHeader(std::string name, std::string value);
    // The whole request, connection included, must finish within this many milliseconds; 0 waits for ever.
    HttpRequest& SetTimeoutMs(long milliseconds);
    HttpRequest& SetMaxReplyBytes(std::size_t bytes);

    HttpMethod method() const { return method_; }
    const std::string& url() const { return url_; }
    HttpBodyKind bodyKind() const { return bodyKind_; }
    const std::vector<HttpField>& headers() const { return headers_; }
    // The value of a header set on the request, or nullptr.
    const std::string* header(std::string_view name) const;
    // Form fields, or the text fields of a multipart body.
    const std::vector<HttpField>& fields() const { return fields_; }
    const std::string& json() const { return json_; }
    const HttpFilePart& filePart() const { return filePart_; }
    long timeoutMs() const { return timeoutMs_; }
    std::size_t maxReplyBytes() const { return maxReplyBytes_; }

private:
    HttpRequest(HttpMethod method, std::string url, HttpBodyKind kind);

    HttpMethod method_;
    std::string url_;
    HttpBodyKind bodyKind_;
    std::vector<HttpField> headers_;
    std::vector<HttpField> fields_;
    std::string json_;
    HttpFilePart filePart_;
    long timeoutMs_ = 0;
    std::size_t maxReplyBytes_ = kDefaultMaxReplyBytes;
};

// Header names compare without regard to ASCII case.
bool HttpHeaderNameEquals(std::string_view a, std::string_view b);

}  // namespace host
