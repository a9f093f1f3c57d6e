#pragma once
// HttpClient: sends HTTP requests without ever making the game thread wait. Requests run side by side;
// each Poll() (once a frame) moves every transfer along as far as it can without blocking and calls the
// callbacks of those that ended, on the calling (main) thread. A callback never runs inside Send().
// TLS peers are always verified.

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "host/net/HttpRequest.h"
#include "host/net/HttpResponse.h"

namespace host {

class HttpTransfer;

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Abandons the requests still running; their callbacks are not called.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; `done` runs from a later Poll() with how it ended (transport error or reply).
    void Send(const HttpRequest& request, Callback done);
    // Advances every transfer without blocking and delivers the finished ones.
    void Poll();
    // Requests sent whose callbacks have not run yet.
    std::size_t pendingCount() const { return running_.size() + unsent_.size(); }

private:
    struct Multi;
    void Deliver(HttpTransfer& transfer, HttpResponse response);

    std::unique_ptr<Multi> multi_;
    std::unordered_map<const HttpTransfer*, std::unique_ptr<HttpTransfer>> running_;
    // Requests that could not be started; they fail at the next Poll().
    std::vector<std::unique_ptr<HttpTransfer>> unsent_;
};

}  // namespace host
