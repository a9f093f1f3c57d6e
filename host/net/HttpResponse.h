#pragma once
// HttpResponse: how a request ended. A transport error (no reply, a reply cut short, a reply too large) is
// reported apart from the HTTP status: a 500 is a reply with status 500 and no transport error.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/net/HttpRequest.h"

namespace host {

enum class HttpTransportError {
    None,
    InvalidRequest,  // a malformed address, an unsupported scheme, a header with a line break
    CannotResolve,   // the host name did not resolve
    CannotConnect,   // refused or unreachable
    Timeout,         // the request's time-out ran out
    Tls,             // handshake or certificate verification failed
    TooLarge,        // the reply passed the request's size cap
    Other,           // the connection broke, or anything else the transport reported
};

// A short English name of the error kind, for log lines ("timeout", "too large", ...).
std::string_view HttpTransportErrorName(HttpTransportError error);

class HttpResponse {
public:
    HttpTransportError transportError() const { return transportError_; }
    bool transportFailed() const { return transportError_ != HttpTransportError::None; }
    // The transport's description of what went wrong; empty when nothing did.
    const std::string& errorMessage() const { return errorMessage_; }
    // The HTTP status of the reply; 0 when no reply arrived.
    long status() const { return status_; }
    // A reply arrived in full with a 2xx status.
    bool succeeded() const { return !transportFailed() && status_ >= 200 && status_ < 300; }
    // Reply headers in arrival order (those of the last reply when redirects were followed).
    const std::vector<HttpField>& headers() const { return headers_; }
    // The value of the first reply header of that name (any case), or nullptr.
    const std::string* header(std::string_view name) const;
    // The reply body: bytes, often UTF-8 text.
    const std::string& body() const { return body_; }

    // Filled in by the client as the reply arrives.
    void SetTransportError(HttpTransportError error, std::string message);
    void SetStatus(long status) { status_ = status; }
    void AddHeader(std::string name, std::string value);
    void ClearHeaders() { headers_.clear(); }
    std::string& mutableBody() { return body_; }

private:
    HttpTransportError transportError_ = HttpTransportError::None;
    std::string errorMessage_;
    long status_ = 0;
    std::vector<HttpField> headers_;
    std::string body_;
};

}  // namespace host
