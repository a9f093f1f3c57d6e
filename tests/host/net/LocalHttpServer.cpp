/*
 * Runs the server's accept loop on a thread of its own and shuts it down in an order that cannot
 * wait on a held handler: release the holds, stop the loop, then join.
 */
#include "tests/host/net/LocalHttpServer.h"

namespace host::test {

LocalHttpServer::~LocalHttpServer() {
    {
        std::lock_guard lock(mutex_);
        // Set under the mutex so that a handler between checking the flag and going to sleep
        // cannot miss the notification.
        stopping_ = true;
    }
    released_.notify_all();
    server_.stop();
    // The thread is not joinable when Start() was never called or could not bind.
    if (thread_.joinable()) thread_.join();
}

bool LocalHttpServer::Start() {
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return false;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() does nothing until the accept loop runs, so a quick test could otherwise never end.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!server_.is_running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return server_.is_running();
}

std::string LocalHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::Hold(std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    // The predicate ignores spurious wakeups and returns at once if shutdown has already begun.
    released_.wait_for(lock, limit, [this] { return stopping_; });
}

}  // namespace host::test
