/*
 * Owns the frame loop and what it drives: backend, clock, world and services. Run calls Step until
 * a quit is requested or the frame limit is reached, and Step takes posted actions, input,
 * behaviours, timers, layout, rendering and end-of-frame work in a fixed order. Other threads hand
 * in work through Post, which locks; timers take no lock and belong to the engine's own thread.
 * The newest engine is the current one, and its destructor puts the previous one back.
 */
#include "host/core/Engine.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "host/backend/null/NullBackend.h"
#include "host/core/Contained.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/SystemClock.h"
#include "host/core/Task.h"

namespace host {

namespace {
Engine* current = nullptr;
}

Engine::Engine(Options options)
    : backend_(options.backend ? std::move(options.backend) : std::make_unique<NullBackend>()),
      clock_(options.clock ? std::move(options.clock) : std::make_shared<SystemClock>()),
      world_(std::make_unique<World>()),
      previous_(current) {
    // Set before Startup, so the backend can already use Engine::Current there.
    current = this;
    time_.realtimeSinceStartup = clock_->RealSeconds();
    backend_->Startup(*this);
}

Engine::~Engine() {
    quitting_ = true;
    // Quit hooks run first, while objects and services all still exist.
    world_->QuitPass();
    for (auto& s : services_) s->OnShutdown();
    world_->DestroyAll(false);
    world_->EndOfFramePass();
    world_->routines().Clear();
    detail::DestroySuspendedTaskFrames();
    // Pending timers and posted actions are dropped without running, before the world their
    // closures may refer to is gone.
    timers_.clear();
    posted_.clear();
    world_.reset();
    // Services go in reverse order of creation: later ones may use earlier ones.
    while (!services_.empty()) services_.pop_back();
    backend_->Shutdown(*this);
    // Stays set until here, so code run during the teardown can still reach the engine.
    current = previous_;
}

Engine& Engine::Current() {
    if (!current) {
        Debug::LogException("no engine is running");
        std::abort();
    }
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

void Engine::AddService(std::type_index type, std::unique_ptr<EngineService> service) {
    // The map only looks up by type; the vector owns the service, and its order is the order in
    // which stages run.
    serviceByType_[type] = service.get();
    services_.push_back(std::move(service));
}

void Engine::RunStage(FrameStage stage) {
    stage_ = stage;
    // Index loop: a service may create another while it runs.
    for (std::size_t i = 0; i < services_.size(); ++i) services_[i]->OnFrameStage(stage);
}

void Engine::Post(std::function<void()> action) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(action));
}

void Engine::RunPosted() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(postMutex_);
        // Swapped out so that actions run without the lock and may call Post themselves; what they
        // post waits for the next frame.
        actions.swap(posted_);
    }
    for (auto& a : actions) Contained(nullptr, a);
}

void Engine::AddRealTimer(double seconds, std::function<void()> action) {
    // Due on the real clock, so timeScale does not affect it; the running order number settles
    // ties.
    timers_.push_back(Timer{clock_->RealSeconds() + seconds, timerOrder_++, std::move(action)});
}

void Engine::RunTimers() {
    if (timers_.empty()) return;
    const double now = clock_->RealSeconds();
    std::vector<Timer> due;
    // Waiting timers stay in front and due ones move to the tail: at 10 s, timers due at 12, 9 and
    // 10 leave 12 behind and run 9, then 10. Due timers leave the list before any runs, so an
    // action may add new ones.
    auto split = std::stable_partition(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.due > now; });
    std::move(split, timers_.end(), std::back_inserter(due));
    timers_.erase(split, timers_.end());
    std::sort(due.begin(), due.end(),
              [](const Timer& a, const Timer& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
    for (auto& t : due) Contained(nullptr, t.action);
}

void Engine::SendMessage(std::string objectName, std::string methodName, std::string text) {
    Post([objectName = std::move(objectName), methodName = std::move(methodName), text = std::move(text)] {
        // Looked up when the action runs, not when it was sent, so an object created in between is
        // found.
        GameObject* go = GameObject::Find(objectName);
        if (!go) {
            Debug::LogWarning("SendMessage: object " + objectName + " not found!");
            return;
        }
        if (!go->SendMessage(methodName, text))
            Debug::LogWarning("SendMessage " + methodName + " has no receiver!");
    });
}

void Engine::Step(double dt) {
    dt = std::max(0.0, dt);
    clock_->OnStep(dt);
    ++time_.frameCount;
    time_.unscaledDeltaTime = dt;
    // With a dt of 0.02 and a timeScale of 0.5, game time moves by 0.01 and unscaled time by 0.02.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    time_.realtimeSinceStartup = clock_->RealSeconds();

    RunPosted();
    RunStage(FrameStage::BeginFrame);
    // A quit does not cut the frame short; the rest of Step still runs and Run stops afterwards.
    if (!backend_->PollEvents(*this)) Quit(0);
    RunStage(FrameStage::Input);
    world_->StartPass();
    world_->UpdatePass();
    world_->routines().Run(false);
    world_->InvokePass();
    RunTimers();
    RunStage(FrameStage::AfterRoutines);
    world_->LateUpdatePass();
    RunStage(FrameStage::Layout);
    RunStage(FrameStage::Render);
    backend_->Present(*this);
    // This second run comes after Present, so the routines it resumes find the frame already
    // shown.
    world_->routines().Run(true);
    RunStage(FrameStage::EndOfFrame);
    world_->EndOfFramePass();
}

void Engine::Quit(int exitCode) {
    // The first request wins: after Quit(3), a later Quit(0) leaves the exit code at 3. The flag
    // is set before the event, so a handler that calls Quit does not recurse.
    if (quitRequested_) return;
    exitCode_ = exitCode;
    quitRequested_ = true;
    onQuitRequested.Invoke();
}

int Engine::Run(int maxFrames) {
    using namespace std::chrono;
    double last = clock_->RealSeconds();
    int frames = 0;
    // A negative maxFrames means no limit.
    while (!quitRequested_ && (maxFrames < 0 || frames < maxFrames)) {
        const double now = clock_->RealSeconds();
        // A long stall (a debugger, a slow load) counts as a third of a second at most.
        Step(std::min(now - last, 1.0 / 3.0));
        // Taken from the frame's start, so time cut off by the cap is lost rather than caught up:
        // after a 2 s stall game time falls behind.
        last = now;
        ++frames;
        // Sleep off what is left of the frame; a display that waits for vsync leaves nothing to sleep.
        if (targetFrameRate_ > 0) {
            // Counted from the frame's start: at 60 frames a second the budget is about 16.7 ms,
            // so a 10 ms step leaves about 6.7 ms of sleep.
            const double frameEnd = now + 1.0 / targetFrameRate_;
            const double wait = frameEnd - clock_->RealSeconds();
            if (wait > 0) std::this_thread::sleep_for(duration<double>(wait));
        }
    }
    return exitCode_;
}

}  // namespace host
