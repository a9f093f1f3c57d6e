#pragma once
// HttpTransfer: one request in flight inside HttpClient. It owns the curl easy handle and everything the
// handle points at (header list, body, multipart parts) and collects the reply as it arrives, stopping at
// the request's size cap. Internal to host/net: nothing outside this folder sees curl.

#include <curl/curl.h>

#include <array>
#include <functional>
#include <string>

#include "host/net/HttpRequest.h"
#include "host/net/HttpResponse.h"

namespace host {

class HttpTransfer {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    // Sets the handle up from the request. When the request cannot be sent (a header with a line break,
    // no memory), the transfer is born finished: readyToSend() is false and Finish reports why.
    HttpTransfer(const HttpRequest& request, Callback done);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    CURL* handle() const { return easy_; }
    bool readyToSend() const { return setupError_.empty(); }
    // The response for the transport's result code; moves the reply out.
    HttpResponse Finish(CURLcode code);
    const Callback& callback() const { return done_; }

private:
    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    bool SetUp(const HttpRequest& request);
    bool SetUpHeaders(const HttpRequest& request);
    bool SetUpBody(const HttpRequest& request);
    static std::string FormEncode(const HttpRequest& request);

    CURL* easy_ = nullptr;
    curl_slist* headerList_ = nullptr;
    curl_mime* mime_ = nullptr;
    Callback done_;
    std::size_t maxReplyBytes_;
    bool tooLarge_ = false;
    std::string setupError_;
    std::array<char, CURL_ERROR_SIZE> errorBuffer_{};
    HttpResponse response_;
};

}  // namespace host
