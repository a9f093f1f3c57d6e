#pragma once
// EngineService: a part of the host that takes part in every frame (tweens, layout, rendering, input,
// stores, network). Services are created on first use through Engine::Service<S>() and live until the
// engine shuts down.

namespace host {

class Engine;

// The points of a frame at which services run, in order.
enum class FrameStage {
    BeginFrame,     // after the main-thread queue, before input
    Input,          // after the backend's events: gestures, the UI event system
    AfterRoutines,  // after Update and routines: tweens
    Layout,         // after LateUpdate: UI layout
    Render,         // the frame's draw list
    EndOfFrame,     // after end-of-frame routines, before destruction: store flushes
};

class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void OnFrameStage(FrameStage stage) { (void)stage; }
    // Before the world is torn down.
    virtual void OnShutdown() {}
};

}  // namespace host
