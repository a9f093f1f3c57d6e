#pragma once
// SdlBackend: the real backend. A resizable, high-dpi aware window with an SDL renderer; it draws the
// frame's draw list (batched: one geometry call per run of one texture and blend mode), turns window events
// into screen changes and quit requests, and captures the screen to RGB24. With SDL_VIDEODRIVER=dummy it runs
// without a display on the software renderer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/core/Backend.h"
#include "host/math/Rect.h"
#include "host/render/PixelImage.h"

namespace host {

class SdlBackend final : public Backend {
public:
    struct Options {
        int width = 540;  // a portrait phone
        int height = 960;
        std::string title = "Velmo Rooms";
        bool vsync = true;
        bool software = false;  // force the software renderer
        bool audio = true;      // open the mixer
        bool capturedFramesOnly = false;  // draw only the frames a capture waits for (long scripted tests)
    };

    SdlBackend();
    explicit SdlBackend(Options options);
    ~SdlBackend() override;

    std::string name() const override { return "sdl"; }
    void Startup(Engine& engine) override;
    bool PollEvents(Engine& engine) override;
    void Present(Engine& engine) override;
    void Shutdown(Engine& engine) override;
    bool started() const { return started_; }

    // Captures a rectangle of the screen (pixels, y up) at the end of the next frame, as RGB24 (an empty image
    // when it cannot).
    void RequestCapture(const Rect& area, std::function<void(PixelImage)> done);
    // Measures one line of text with the real fonts (false before start-up).
    bool MeasureText(const std::string& text, int size, bool bold, bool italic, int& width, int& height);
    // Geometry calls of the last frame (for checking batching).
    int lastDrawCalls() const;

private:
    struct Impl;
    Options options_;
    std::unique_ptr<Impl> impl_;
    bool started_ = false;
};

}  // namespace host
