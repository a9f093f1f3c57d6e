#pragma once
// Backend: what a frame needs of the machine (a window, input, presenting). The null backend runs headless
// for tests; the SDL backend is the real one.

#include <string>

namespace host {

class Engine;

class Backend {
public:
    virtual ~Backend() = default;
    virtual std::string name() const = 0;
    virtual void Startup(Engine& engine) { (void)engine; }
    // Feeds the frame's input; false when the user asked to quit.
    virtual bool PollEvents(Engine& engine) {
        (void)engine;
        return true;
    }
    virtual void Present(Engine& engine) { (void)engine; }
    virtual void Shutdown(Engine& engine) { (void)engine; }
};

}  // namespace host
