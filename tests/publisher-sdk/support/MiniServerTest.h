#pragma once
// A stand-in of the publisher's mini-game servers on 127.0.0.1: both base addresses point at it, every
// request is recorded, and each path answers {"status": 200, "data": {}} unless the test set its own reply.
// The mini-game settings start at their launch defaults. MiniServerTest is an SDK test with it; a fixture
// that has another test base takes MiniServer as its first base instead.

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

// The paths of the publisher's endpoints, as the stand-in receives them.
struct MiniPaths {
    static inline const std::string api = "/api/zephra-veysdk-server";
    static inline const std::string login = api + "/mobile/login/getMiniToken";
    static inline const std::string token = api + "/mobile/login/loginVeyToken";
    static inline const std::string adConfig = "/api/zephra-veysdk-advert/mobile/advert/downAdConfigure";
    static inline const std::string order = api + "/mobile/pay/getOrderId";
    static inline const std::string query = api + "/mobile/pay/payQuery";
    static inline const std::string check = api + "/mobile/pay/automaticResendOrder";
    static inline const std::string complete = api + "/mobile/pay/propComplete";
    static inline const std::string tiktok = api + "/pay/callback/tiktokminigamepay";
    static inline const std::string wx = api + "/pay/callback/weixinminigame";
    static inline const std::string ks = api + "/pay/callback/kuaishouminigamepay";
    static inline const std::string discount = api + "/pay/callback/kuaishouminisubsidy";
    static inline const std::string reportUser = api + "/mobile/reportUserAscribeTrack";
    static inline const std::string activate = "/tracking/track/mobile/activateMulti";
};

struct MiniServerRequest {
    std::string method, path, query, body, contentType;
    bool hasAuthorization = false;
    std::string authorization;
};

// The server and what its handlers use. Taken as the first base, so the engine and its client's connections
// go before the server, and the server (whose handler threads it joins) goes before the state they touch.
class MiniServer {
public:
    using Received = MiniServerRequest;

    MiniServer() {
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
    ~MiniServer() {
        HttpRequest::Baseurl = savedBase;
        HttpRequest::trackBaseurl = savedTrack;
        MiniSDKConfig::ResetForTests();
        MiniTtrackConfig::ResetForTests();
    }
    MiniServer(const MiniServer&) = delete;
    MiniServer& operator=(const MiniServer&) = delete;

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
    // Forgets the requests received so far.
    void ForgetRequests() {
        std::lock_guard lock(mutex);
        received.clear();
    }
    // How many requests went to the path.
    int Sent(const std::string& path) {
        int n = 0;
        for (const Received& r : Requests()) n += r.path == path;
        return n;
    }
    // The bodies of the requests to the path, in arrival order.
    std::vector<std::string> Bodies(const std::string& path) {
        std::vector<std::string> bodies;
        for (const Received& r : Requests())
            if (r.path == path) bodies.push_back(r.body);
        return bodies;
    }

    // Runs `step` (a frame) about a millisecond apart until `done` holds, at most five seconds.
    static bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }

    bool started = false;

protected:
    std::mutex mutex;
    std::map<std::string, std::string> replies;
    std::set<std::string> hung;
    std::vector<Received> received;
    host::test::LocalHttpServer server;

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

class MiniServerTest : protected MiniServer, public SdkTest {
public:
    MiniServerTest() { host::Debug::SetFilter(host::LogType::Log); }

    // Steps frames about a millisecond apart until `done` holds, at most five seconds.
    bool FramesUntil(const std::function<bool()>& done) {
        return StepUntil([this] { Frame(); }, done);
    }
};

}  // namespace VeySDK::testing
