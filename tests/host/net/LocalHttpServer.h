#pragma once
// LocalHttpServer: a cpp-httplib server on 127.0.0.1 at an ephemeral port, serving on its own thread for
// the life of a test. Register handlers on server(), then Start(). A handler may Hold() its reply; the
// destructor releases every hold, so a test never waits out a slow handler.

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace host::test {

class LocalHttpServer {
public:
    LocalHttpServer() = default;
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& server() { return server_; }
    // Binds and starts serving; false when no port could be bound.
    bool Start();
    std::string Url(std::string_view path) const;

    // Called from a handler: waits until the server shuts down or `limit` passes.
    void Hold(std::chrono::milliseconds limit);

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable released_;
    bool stopping_ = false;
};

}  // namespace host::test
