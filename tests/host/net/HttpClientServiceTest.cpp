/*
 * Runs the HTTP client as a service inside a live engine, against a local server, without polling
 * it by hand. Stepping frames is what moves requests forward and hands replies to callbacks and
 * awaiting tasks, so the tests send first and then step frames until a condition holds. They also
 * cover a callback that throws and an engine that goes away while a request is still running.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "host/net/HttpClient.h"
#include "tests/host/net/LocalHttpServer.h"
#include "tests/support/EngineTest.h"

namespace host {
namespace {

using namespace std::chrono_literals;

// The game's client is the engine service, advanced by the frames themselves.
class HttpClientServiceTest : public testing::EngineTest {
protected:
    void SetUp() override {
        server_.server().Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        ASSERT_TRUE(server_.Start());
    }
    // The explicit reset is needed because server_ belongs to this derived class and would
    // otherwise be destroyed before the inherited engine.
    void TearDown() override { engine.reset(); }  // the client's connections close before the server stops

    // Steps frames (about a millisecond apart in real time) until `done` holds, at most five seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        // Asks once more, so a condition met by the very last frame still counts.
        return done();
    }

    test::LocalHttpServer server_;
};

// The url is taken by value so that the coroutine keeps its own copy across the suspension; the
// client is a reference and must outlive the task.
Task<std::string> FetchBody(HttpClient& client, std::string url) {
    const HttpResponse reply = co_await client.SendAsync(HttpRequest::Get(std::move(url)));
    co_return reply.body();
}

TEST_F(HttpClientServiceTest, FramesDeliverRepliesToCallbacksAndTasks) {
    auto& client = engine->Service<HttpClient>();
    std::string fromCallback;
    client.Send(HttpRequest::Get(server_.Url("/hello")),
                [&](const HttpResponse& r) { fromCallback = r.body(); });
    Task<std::string> fromTask = FetchBody(client, server_.Url("/hello"));
    // The reply needs frames to arrive, so the task is still pending right after the call.
    EXPECT_FALSE(fromTask.IsCompleted());

    ASSERT_TRUE(FramesUntil([&] { return !fromCallback.empty() && fromTask.IsCompleted(); }));
    EXPECT_EQ(fromCallback, "hello");
    EXPECT_EQ(fromTask.Result(), "hello");
}

TEST_F(HttpClientServiceTest, AThrowingCallbackIsLoggedAndOthersStillRun) {
    auto& client = engine->Service<HttpClient>();
    bool secondRan = false;
    client.Send(HttpRequest::Get(server_.Url("/hello")),
                [](const HttpResponse&) { throw std::runtime_error("handler failed"); });
    // Nothing is expected to listen on port 1, so this callback runs with a failed response; that
    // is enough to show it was reached.
    client.Send(HttpRequest::Get("http://127.0.0.1:1/"), [&](const HttpResponse&) { secondRan = true; });

    // The two requests may finish in either order, so waiting for secondRan alone could end before
    // the throwing callback has run.
    ASSERT_TRUE(FramesUntil([&] { return secondRan && client.pendingCount() == 0; }));
    EXPECT_EQ(log->Texts(LogType::Exception), std::vector<std::string>{"handler failed"});
}

TEST_F(HttpClientServiceTest, ShutdownAbandonsRunningRequestsWithoutCallingThem) {
    server_.server().Get("/slow", [this](const httplib::Request&, httplib::Response&) { server_.Hold(5s); });
    bool called = false;
    engine->Service<HttpClient>().Send(HttpRequest::Get(server_.Url("/slow")),
                                       [&](const HttpResponse&) { called = true; });
    // One frame lets the client work on the request before the engine is torn down under it.
    Frame();
    engine.reset();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace host
