#pragma once
// Engine: owns the object world, the clocks, the backend and the engine services, and runs frames.
//
//   Engine engine({.backend = std::make_unique<NullBackend>(), .clock = std::make_shared<ManualClock>()});
//   engine.Step(1.0 / 60);   // one frame
//
// One frame: main-thread queue, input, Start of new behaviours, Update, routines and delayed calls, tweens,
// LateUpdate, layout, render, end-of-frame routines, end-of-frame services, then destruction.
// One engine is current at a time (the last one made); the host's static entry points read it.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "host/core/Backend.h"
#include "host/core/Clock.h"
#include "host/core/EngineService.h"
#include "host/core/Event.h"
#include "host/core/Templates.h"
#include "host/core/Time.h"
#include "host/core/World.h"

namespace host {

class Engine {
public:
    struct Options {
        std::unique_ptr<Backend> backend;  // the null backend when empty
        std::shared_ptr<Clock> clock;      // the system clock when empty
    };

    explicit Engine(Options options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    // Sends OnApplicationQuit, shuts the services down and destroys every object.
    ~Engine();

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame of dt seconds.
    void Step(double dt);
    // Runs frames on the measured time until Quit (or maxFrames frames); returns the exit code.
    int Run(int maxFrames = -1);
    void Quit(int exitCode = 0);
    bool quitRequested() const { return quitRequested_; }
    // True from the start of the shutdown on.
    bool IsQuitting() const { return quitting_; }

    World& world() { return *world_; }
    Templates& templates() { return templates_; }
    Clock& clock() { return *clock_; }
    Backend& backend() { return *backend_; }
    const TimeState& time() const { return time_; }
    void SetTimeScale(float scale) { time_.timeScale = scale; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    FrameStage stage() const { return stage_; }

    // Runs the action on the main thread at the start of the next frame, in order. Safe from any thread.
    void Post(std::function<void()> action);
    // Runs the action once the given seconds of real time have passed (checked after Update).
    void AddRealTimer(double seconds, std::function<void()> action);
    // Delivers a text to a method registered by the behaviours of the named active object, on the main
    // thread in the next frame. Safe from any thread.
    void SendMessage(std::string objectName, std::string methodName, std::string text);

    template <class S>
    S& Service();
    template <class S>
    S* FindService() const;

    // Raised when a quit is asked for, before the frame loop ends.
    Event<> onQuitRequested;

private:
    void RunStage(FrameStage stage);
    void RunPosted();
    void RunTimers();
    void AddService(std::type_index type, std::unique_ptr<EngineService> service);

    std::unique_ptr<Backend> backend_;
    std::shared_ptr<Clock> clock_;
    std::unique_ptr<World> world_;
    Templates templates_;
    TimeState time_;
    std::vector<std::unique_ptr<EngineService>> services_;
    std::unordered_map<std::type_index, EngineService*> serviceByType_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    struct Timer {
        double due;
        std::uint64_t order;
        std::function<void()> action;
    };
    std::vector<Timer> timers_;
    std::uint64_t timerOrder_ = 0;
    FrameStage stage_ = FrameStage::BeginFrame;
    int targetFrameRate_ = 60;
    int exitCode_ = 0;
    bool quitRequested_ = false;
    bool quitting_ = false;
    Engine* previous_ = nullptr;
};

template <class S>
S& Engine::Service() {
    static_assert(std::is_base_of_v<EngineService, S>, "a service derives from EngineService");
    if (S* s = FindService<S>()) return *s;
    std::unique_ptr<S> made;
    if constexpr (std::is_constructible_v<S, Engine&>)
        made = std::make_unique<S>(*this);
    else
        made = std::make_unique<S>();
    S* raw = made.get();
    AddService(std::type_index(typeid(S)), std::move(made));
    return *raw;
}

template <class S>
S* Engine::FindService() const {
    auto it = serviceByType_.find(std::type_index(typeid(S)));
    return it == serviceByType_.end() ? nullptr : static_cast<S*>(it->second);
}

}  // namespace host
