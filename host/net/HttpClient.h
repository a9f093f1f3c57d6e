#pragma once
// HttpClient: sends HTTP requests without ever making the game thread wait. An engine service:
// Engine::Current().Service<HttpClient>() is the game's client, polled at the start of every frame.
//
//   client.Send(HttpRequest::Get(url), [](const HttpResponse& r) { ... });
//   HttpResponse r = co_await client.SendAsync(HttpRequest::PostJson(url, json));
//
// Requests run side by side. Each Poll() moves every transfer along as far as it can without blocking and
// delivers those that ended, on the calling (main) thread; nothing is delivered inside Send(). An exception
// that leaves a callback is logged and stops only that callback. TLS peers are always verified.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/core/EngineService.h"
#include "host/core/Task.h"
#include "host/net/HttpRequest.h"
#include "host/net/HttpResponse.h"

namespace host {

class HttpTransfer;

class HttpClient : public EngineService {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    HttpClient();
    // Abandons the requests still running; their callbacks are not called.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts the request; `done` runs from a later Poll() with how it ended (transport error or reply).
    void Send(const HttpRequest& request, Callback done);
    // The same, completing a task instead.
    Task<HttpResponse> SendAsync(const HttpRequest& request);
    // Advances every transfer without blocking and delivers the finished ones.
    void Poll();
    // Requests sent whose callbacks have not run yet.
    std::size_t pendingCount() const { return running_.size() + unsent_.size(); }

    // Percent-encodes every byte but letters, digits and "-._~", for a query value or a path segment.
    static std::string Escape(std::string_view text);

    void OnFrameStage(FrameStage stage) override;
    // Requests still running at shutdown are abandoned.
    void OnShutdown() override;

private:
    struct Multi;
    void AbandonAll();

    std::unique_ptr<Multi> multi_;
    std::unordered_map<const HttpTransfer*, std::unique_ptr<HttpTransfer>> running_;
    // Requests that could not be started; they fail at the next Poll().
    std::vector<std::unique_ptr<HttpTransfer>> unsent_;
};

}  // namespace host
