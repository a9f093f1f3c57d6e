// The start of the game executable to its first frame: a new process of the app (the dynamic loader and
// every shared library, SDL with its window and renderer, the fonts, the kept objects, the login scene)
// run for one frame with a new data folder, timed to its exit. The SDL drivers are the dummy ones unless
// the environment names others; VELMO_BENCH_GAME runs another build of the game instead. Beside it, the
// same executable started only to refuse its arguments: what loading it and its libraries costs alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs the game with the arguments; false when it could not be started or ended with another code.
bool Run(const std::string& game, std::vector<std::string> args, int expectedCode) {
    args.insert(args.begin(), game);
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawn(&pid, game.c_str(), &quiet, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (started != 0) return false;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == expectedCode;
}

std::string Game() {
    const char* other = std::getenv("VELMO_BENCH_GAME");
    return other && *other ? other : VELMO_GAME_EXECUTABLE;
}

void BM_GameExecutableToItsFirstFrame(benchmark::State& state) {
    const std::string game = Game();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    int count = 0;
    for (auto _ : state) {
        const fs::path data = fs::temp_directory_path() / ("velmo-bench-app-" + std::to_string(::getpid()) +
                                                           "-" + std::to_string(++count));
        const auto start = std::chrono::steady_clock::now();
        const bool ran = Run(game, {"--data-dir", data.string(), "--frames", "1"}, 0);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        fs::remove_all(data);
        if (!ran) {
            state.SkipWithError("the game did not run its frame (build the velmo target first)");
            return;
        }
    }
}
BENCHMARK(BM_GameExecutableToItsFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GameExecutableLoadedOnlyToRefuseItsArguments(benchmark::State& state) {
    const std::string game = Game();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const bool ran = Run(game, {"--no-such-flag"}, 2);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!ran) {
            state.SkipWithError("the game did not refuse the flag (build the velmo target first)");
            return;
        }
    }
}
BENCHMARK(BM_GameExecutableLoadedOnlyToRefuseItsArguments)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

}  // namespace
