/*
 * Holds the outcome of a request: error names for logs, header lookup, and the calls that fill a
 * response in.
 */
#include "host/net/HttpResponse.h"

#include <utility>

namespace host {

std::string_view HttpTransportErrorName(HttpTransportError error) {
    switch (error) {
        case HttpTransportError::None:
            return "none";
        case HttpTransportError::InvalidRequest:
            return "invalid request";
        case HttpTransportError::CannotResolve:
            return "cannot resolve host";
        case HttpTransportError::CannotConnect:
            return "cannot connect";
        case HttpTransportError::Timeout:
            return "timeout";
        case HttpTransportError::Tls:
            return "TLS failure";
        case HttpTransportError::TooLarge:
            return "reply too large";
        case HttpTransportError::Other:
            return "transport failure";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about an unhandled kind.
    return "transport failure";
}

// When a header was repeated, the first to arrive is returned.
const std::string* HttpResponse::header(std::string_view name) const {
    for (const auto& h : headers_)
        if (HttpHeaderNameEquals(h.name, name)) return &h.value;
    return nullptr;
}

// Leaves status, headers and body as they are.
void HttpResponse::SetTransportError(HttpTransportError error, std::string message) {
    transportError_ = error;
    errorMessage_ = std::move(message);
}

void HttpResponse::AddHeader(std::string name, std::string value) {
    // Repeated names are kept, as with several Set-Cookie lines.
    headers_.push_back({std::move(name), std::move(value)});
}

}  // namespace host
