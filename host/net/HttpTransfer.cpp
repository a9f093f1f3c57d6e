/*
 * Carries one request through a curl easy handle and gathers its reply. The constructor turns the
 * HttpRequest into curl options, headers and a body, noting any failure in setupError_ instead of
 * throwing it. While the multi handle runs the transfer, curl calls OnHeader and OnBody, which
 * fill response_; Finish then adds the status or error and gives the response away. Curl holds raw
 * pointers to this object and its buffers, so it must stay at one address until the handle is
 * cleaned up.
 */
#include "host/net/HttpTransfer.h"

#include "host/net/HttpClient.h"

#include <limits>
#include <string_view>
#include <utility>

namespace host {

namespace {

bool HasLineBreakOrNul(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Header lines arrive with their line ending, so this turns " text/html\r\n" into "text/html";
// text of blanks alone becomes empty.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Groups curl's codes into the kinds callers can act on. Codes not listed, such as
// CURLE_FAILED_INIT for a transfer the multi handle refused, become Other.
HttpTransportError ErrorKind(CURLcode code) {
    switch (code) {
        case CURLE_OK:
            return HttpTransportError::None;
        case CURLE_URL_MALFORMAT:
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_BAD_FUNCTION_ARGUMENT:
            return HttpTransportError::InvalidRequest;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return HttpTransportError::CannotResolve;
        case CURLE_COULDNT_CONNECT:
            return HttpTransportError::CannotConnect;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpTransportError::Timeout;
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CIPHER:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return HttpTransportError::Tls;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpTransportError::TooLarge;
        default:
            return HttpTransportError::Other;
    }
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpRequest& request, Callback done)
    : done_(std::move(done)), maxReplyBytes_(request.maxReplyBytes()) {
    easy_ = curl_easy_init();
    if (!easy_) {
        setupError_ = "could not create a transfer";
        return;
    }
    // SetUpHeaders may already have left a more exact message, which is kept.
    if (!SetUp(request) && setupError_.empty()) setupError_ = "could not set the request up";
}

HttpTransfer::~HttpTransfer() {
    // The easy handle goes first because it still refers to the MIME body and header list. Both of
    // those may be null, which curl's free functions accept.
    if (easy_) curl_easy_cleanup(easy_);
    curl_mime_free(mime_);
    curl_slist_free_all(headerList_);
}

bool HttpTransfer::SetUp(const HttpRequest& request) {
    // An option that cannot be set means a broken request or no memory.
    bool ok = curl_easy_setopt(easy_, CURLOPT_PRIVATE, this) == CURLE_OK;
    // The first option that fails makes ok false, and the && then skips the rest. Curl writes into
    // this buffer during the transfer, so it has to live as long as the handle.
    ok = ok && curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, errorBuffer_.data()) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_URL, request.url().c_str()) == CURLE_OK;
    // Keeps curl from using signals for its time-outs, which is unsuitable in a process with
    // several threads.
    ok = ok && curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Redirects have their own protocol list; this one keeps a server from sending the client on
    // to another scheme, such as file.
    ok = ok && curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 10L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    // The value 2 demands that the certificate names the host being contacted; VERIFYPEER alone
    // checks only the chain.
    ok = ok && curl_easy_setopt(easy_, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, request.timeoutMs()) == CURLE_OK;
    // Lets curl refuse a reply early when its announced length is over the cap. OnBody counts the
    // bytes that really arrive, which covers replies without a length, and also a cap of 0, which
    // curl takes as no limit. A cap too large for curl_off_t is left to OnBody alone.
    if (maxReplyBytes_ <= static_cast<std::size_t>(std::numeric_limits<curl_off_t>::max()))
        ok = ok && curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE,
                                    static_cast<curl_off_t>(maxReplyBytes_)) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpTransfer::OnBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_HEADERFUNCTION, &HttpTransfer::OnHeader) == CURLE_OK;
    ok = ok && curl_easy_setopt(easy_, CURLOPT_HEADERDATA, this) == CURLE_OK;
    return ok && SetUpHeaders(request) && SetUpBody(request);
}

bool HttpTransfer::SetUpHeaders(const HttpRequest& request) {
    const auto add = [this](const std::string& line) {
        // On failure curl returns null and leaves the old list intact, so headerList_ is kept for
        // the destructor to free.
        curl_slist* next = curl_slist_append(headerList_, line.c_str());
        if (next) headerList_ = next;
        return next != nullptr;
    };
    // A colon inside a name is refused too, since the receiver would end the name there and read
    // the rest as value.
    for (const auto& h : request.headers()) {
        // A line break in a header would let a value smuggle in headers or a second request.
        if (h.name.empty() || HasLineBreakOrNul(h.name) || h.name.find(':') != std::string::npos ||
            HasLineBreakOrNul(h.value)) {
            setupError_ = "a request header has an invalid name or value";
            return false;
        }
        // curl sends "Name;" as a header with an empty value; "Name:" would remove it.
        if (!add(h.value.empty() ? h.name + ";" : h.name + ": " + h.value)) return false;
    }
    if (request.bodyKind() == HttpBodyKind::Json && !request.header("Content-Type") &&
        !add("Content-Type: application/json"))
        return false;
    // No "Expect: 100-continue" round trip before larger bodies.
    if (request.method() == HttpMethod::Post && !request.header("Expect") && !add("Expect:")) return false;
    // Curl does not copy the list, so it stays in headerList_ until the destructor.
    return !headerList_ || curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerList_) == CURLE_OK;
}

// Fields a = "1 2" and b = "x&y" give "a=1%202&b=x%26y". Escaping both halves keeps a "&" or "="
// in the data from being read as a separator.
std::string HttpTransfer::FormEncode(const HttpRequest& request) {
    std::string body;
    for (const auto& field : request.fields()) {
        if (!body.empty()) body += '&';
        body += HttpClient::Escape(field.name);
        body += '=';
        body += HttpClient::Escape(field.value);
    }
    return body;
}

bool HttpTransfer::SetUpBody(const HttpRequest& request) {
    // The size is set first because COPYPOSTFIELDS copies that many bytes at once; without it curl
    // would stop at the first NUL. The copy lets the temporary string from FormEncode go away.
    const auto postText = [this](const std::string& text) {
        return curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(text.size())) ==
                   CURLE_OK &&
               curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, text.c_str()) == CURLE_OK;
    };
    switch (request.bodyKind()) {
        case HttpBodyKind::None:
            return curl_easy_setopt(easy_, CURLOPT_HTTPGET, 1L) == CURLE_OK;
        case HttpBodyKind::Form:
            return postText(FormEncode(request));
        case HttpBodyKind::Json:
            return postText(request.json());
        case HttpBodyKind::Multipart:
            break;
    }
    // Stored in the member straight away, so that the destructor frees it when a later step
    // returns false.
    mime_ = curl_mime_init(easy_);
    if (!mime_) return false;
    for (const auto& field : request.fields()) {
        curl_mimepart* part = curl_mime_addpart(mime_);
        // Names are passed as C strings, but data goes with its length, so a value may contain NUL
        // bytes. Curl copies both.
        if (!part || curl_mime_name(part, field.name.c_str()) != CURLE_OK ||
            curl_mime_data(part, field.value.data(), field.value.size()) != CURLE_OK)
            return false;
    }
    const HttpFilePart& file = request.filePart();
    curl_mimepart* part = curl_mime_addpart(mime_);
    if (!part || curl_mime_name(part, file.name.c_str()) != CURLE_OK ||
        curl_mime_filename(part, file.fileName.c_str()) != CURLE_OK ||
        curl_mime_data(part, reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()) !=
            CURLE_OK ||
        curl_mime_type(part, file.contentType.empty() ? "application/octet-stream"
                                                      : file.contentType.c_str()) != CURLE_OK)
        return false;
    return curl_easy_setopt(easy_, CURLOPT_MIMEPOST, mime_) == CURLE_OK;
}

std::size_t HttpTransfer::OnBody(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const std::size_t bytes = size * count;
    std::string& body = transfer.response_.mutableBody();
    // The body never exceeds the cap, so the subtraction cannot wrap, whereas adding the sizes
    // could. With a cap of 100 and 90 bytes held, 10 more fit and 11 end the transfer.
    if (bytes > transfer.maxReplyBytes_ - body.size()) {
        // Curl reports the abort as a plain write error; this flag lets Finish name the real
        // cause.
        transfer.tooLarge_ = true;
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(data, bytes);
    return bytes;
}

std::size_t HttpTransfer::OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
    auto& response = static_cast<HttpTransfer*>(self)->response_;
    const std::size_t bytes = size * count;
    const std::string_view line(data, bytes);
    if (line.starts_with("HTTP/")) {
        // A new reply begins (after a redirect or an interim 1xx): keep only the last one's headers.
        response.ClearHeaders();
    } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
        response.AddHeader(std::string(Trim(line.substr(0, colon))),
                           std::string(Trim(line.substr(colon + 1))));
    }
    // Any other count would make curl abort the transfer.
    return bytes;
}

// Call it once per transfer, since it moves response_ out.
HttpResponse HttpTransfer::Finish(CURLcode code) {
    // Checked first because easy_ may be null after a failed setup.
    if (!setupError_.empty()) {
        response_.SetTransportError(HttpTransportError::InvalidRequest, setupError_);
        return std::move(response_);
    }
    long status = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    response_.SetStatus(status);
    if (tooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        // A cut-off body is dropped here; after other transport errors the bytes received so far
        // stay in the response.
        response_.mutableBody().clear();
        response_.SetTransportError(HttpTransportError::TooLarge,
                                    "reply larger than " + std::to_string(maxReplyBytes_) + " bytes");
    } else if (code != CURLE_OK) {
        // The buffer holds curl's detailed message when there is one; otherwise the generic text
        // for the code is used.
        response_.SetTransportError(ErrorKind(code),
                                    errorBuffer_[0] != '\0' ? errorBuffer_.data() : curl_easy_strerror(code));
    }
    return std::move(response_);
}

}  // namespace host
