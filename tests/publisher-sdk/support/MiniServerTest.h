#pragma once
// An SDK test with a stand-in of the publisher's mini-game servers on 127.0.0.1: both base addresses point
// at it, every request is recorded, and each path answers {"status": 200, "data": {}} unless the test set
// its own reply. The mini-game settings start at their launch defaults.

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "host/core/Debug.h"
#include "publisher-sdk/WEBGL/HttpRequest.h"
#include "publisher-sdk/WEBGL/MiniSDKConfig.h"
#include "publisher-sdk/WEBGL/MiniTtrackConfig.h"
#include "tests/host/net/LocalHttpServer.h"
#include "tests/publisher-sdk/support/SdkTest.h"

namespace VeySDK::testing {

struct MiniServerRequest {
    std::string method, path, query, body, contentType;
    bool hasAuthorization = false;
    std::string authorization;
};

// What the server's handlers use. The first base, so the engine and its client's connections go before the
// server, and the server (whose handler threads it joins) goes before the state they touch.
struct LoopbackServerHolder {
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::set<std::string> hung;
    std::vector<MiniServerRequest> received;
    host::test::LocalHttpServer server;
};

class MiniServerTest : protected LoopbackServerHolder, public SdkTest {
public:
    using Received = MiniServerRequest;

    MiniServerTest() {
        host::Debug::SetFilter(host::LogType::Log);
        MiniSDKConfig::ResetForTests();
        MiniTtrackConfig::ResetForTests();
        auto handler = [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); };
        server.server().Get(".*", handler);
        server.server().Post(".*", handler);
        started = server.Start();
        savedBase = HttpRequest::Baseurl;
        savedTrack = HttpRequest::trackBaseurl;
        HttpRequest::Baseurl = server.Url("");
        HttpRequest::trackBaseurl = server.Url("/tracking");
    }
    ~MiniServerTest() override {
        HttpRequest::Baseurl = savedBase;
        HttpRequest::trackBaseurl = savedTrack;
        MiniSDKConfig::ResetForTests();
        MiniTtrackConfig::ResetForTests();
    }

    // The reply body of a path (without the query).
    void Reply(const std::string& path, std::string body) {
        std::lock_guard lock(mutex);
        replies[path] = std::move(body);
    }
    // Requests to the path get no reply until the server stops.
    void Hang(const std::string& path) {
        std::lock_guard lock(mutex);
        hung.insert(path);
    }
    std::vector<Received> Requests() {
        std::lock_guard lock(mutex);
        return received;
    }
    // Steps frames about a millisecond apart until `done` holds, at most five seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    bool started = false;

private:
    void Serve(const httplib::Request& req, httplib::Response& res) {
        bool hang = false;
        {
            std::lock_guard lock(mutex);
            hang = hung.count(req.path) > 0;
        }
        if (hang) server.Hold(std::chrono::seconds(10));
        std::lock_guard lock(mutex);
        Received r{req.method,
                   req.path,
                   {},
                   req.body,
                   req.get_header_value("Content-Type"),
                   req.has_header("Authorization"),
                   req.get_header_value("Authorization")};
        for (const auto& [key, value] : req.params)
            r.query += (r.query.empty() ? "" : "&") + key + "=" + value;
        received.push_back(std::move(r));
        auto found = replies.find(req.path);
        res.set_content(found != replies.end() ? found->second : R"({"status":200,"data":{}})",
                        "application/json");
    }

    std::string savedBase, savedTrack;
};

}  // namespace VeySDK::testing
