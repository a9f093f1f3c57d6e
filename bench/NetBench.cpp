// Frame cost of the HTTP client: a frame with nothing in flight, and frames while 100 requests to a local
// server run side by side.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>

#include "host/backend/null/NullBackend.h"
#include "host/core/Engine.h"
#include "host/core/ManualClock.h"
#include "host/net/HttpClient.h"

namespace {

using namespace host;
using Clock = std::chrono::steady_clock;

constexpr int kConcurrent = 100;

// A server on 127.0.0.1 with a worker per request, so that all of them are in flight at once.
class BenchServer {
public:
    BenchServer() {
        server_.new_task_queue = [] { return new httplib::ThreadPool(kConcurrent + 8); };
        server_.set_keep_alive_max_count(100000);
        server_.Get("/item", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(1024, 'x'), "application/octet-stream");
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        WidenListenQueue(port_);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BenchServer() {
        server_.stop();
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/item"; }

private:
    // cpp-httplib listens with a queue of 5: a burst of 100 connects would have most of them dropped and
    // retried a second later, which measures the server, not the client. Listening again on the same
    // socket only enlarges the queue.
    static void WidenListenQueue(int port) {
        for (int fd = 3; fd < 1024; ++fd) {
            sockaddr_in address{};
            socklen_t length = sizeof(address);
            int listening = 0;
            socklen_t flagLength = sizeof(listening);
            if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 &&
                address.sin_family == AF_INET && ntohs(address.sin_port) == port &&
                getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &flagLength) == 0 && listening)
                ::listen(fd, 1024);
        }
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
};

std::unique_ptr<Engine> MakeEngine() {
    return std::make_unique<Engine>(
        Engine::Options{std::make_unique<NullBackend>(), std::make_shared<ManualClock>()});
}

// CPU time of the calling thread: the frame's own work, without the time the server's threads took the
// core away from it.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

struct Batch {
    int frames = 0;
    int failed = 0;
    double wall = 0;
    double cpu = 0;
    double worstWall = 0;
    double worstCpu = 0;
};

// Sends the requests within a frame, then steps frames 1 ms of real time apart (so the server gets to
// answer) until every reply has arrived.
Batch RunBatch(Engine& engine, HttpClient& client, const HttpRequest& request) {
    Batch batch;
    int arrived = 0;
    for (double deadline = WallSeconds() + 10; arrived < kConcurrent && WallSeconds() < deadline;) {
        const double wall = WallSeconds();
        const double cpu = ThreadCpuSeconds();
        if (batch.frames == 0)
            for (int i = 0; i < kConcurrent; ++i)
                client.Send(request, [&](const HttpResponse& r) {
                    ++arrived;
                    if (!r.succeeded()) ++batch.failed;
                });
        engine.Step(1.0 / 60);
        const double frameWall = WallSeconds() - wall;
        batch.wall += frameWall;
        const double frameCpu = ThreadCpuSeconds() - cpu;
        batch.cpu += frameCpu;
        batch.worstCpu = std::max(batch.worstCpu, frameCpu);
        batch.worstWall = std::max(batch.worstWall, frameWall);
        ++batch.frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return batch;
}

void BM_FrameWithNoRequests(benchmark::State& state) {
    auto engine = MakeEngine();
    engine->Service<HttpClient>();
    for (auto _ : state) engine->Step(1.0 / 60);
}
BENCHMARK(BM_FrameWithNoRequests)->Unit(benchmark::kMicrosecond);

// The time reported is the mean wall time of a frame while the 100 requests ran; the counters give the
// frame's own CPU time, the worst frame (wall and CPU), and how many frames a batch took.
void BM_FrameWhile100RequestsRun(benchmark::State& state) {
    BenchServer server;
    auto engine = MakeEngine();
    auto& client = engine->Service<HttpClient>();
    const HttpRequest request = HttpRequest::Get(server.url());

    Batch all;
    for (auto _ : state) {
        const Batch batch = RunBatch(*engine, client, request);
        state.SetIterationTime(batch.wall / batch.frames);
        all.frames += batch.frames;
        all.failed += batch.failed;
        all.cpu += batch.cpu;
        all.worstWall = std::max(all.worstWall, batch.worstWall);
        all.worstCpu = std::max(all.worstCpu, batch.worstCpu);
    }
    state.counters["cpu_us_per_frame"] = all.cpu / all.frames * 1e6;
    state.counters["worst_frame_us"] = all.worstWall * 1e6;
    state.counters["worst_cpu_us"] = all.worstCpu * 1e6;
    state.counters["frames_per_batch"] =
        static_cast<double>(all.frames) / static_cast<double>(state.iterations());
    state.counters["failed"] = all.failed;
}
BENCHMARK(BM_FrameWhile100RequestsRun)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
