#pragma once
// The scripted road on the SDL dummy driver's software renderer, for the screenshot tests: the game booted
// on a fresh data folder over the packed bundles, and one frame's capture of the 540 x 960 window, written
// to $VELMO_SHOT_DIR as <name>.png when that is set. Ready() is false, with the reason, when the bundles or
// the SDL video are missing: the test skips then.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "host/backend/sdl/SdlBackend.h"
#include "host/render/PngCodec.h"
#include "tests/app/RoadScript.h"
#include "tests/support/BuildTree.h"
#include "tests/support/TempFolder.h"

namespace velmo::testing {

class SdlRoadRun {
public:
    // `bundle` is a bundle the road needs, to tell whether the build packed them.
    explicit SdlRoadRun(const std::string& bundle) {
        const std::filesystem::path bundles = host::testing::StreamingAssetsDir();
        if (!std::filesystem::exists(bundles / "Android" / (bundle + ".bundle"))) {
            why_ = "no packed bundles at " + bundles.string();
            return;
        }
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        auto backend =
            std::make_unique<host::SdlBackend>(host::SdlBackend::Options{540, 960, "test", false, false, false, true});
        sdl_ = backend.get();
        run_ = std::make_unique<RoadScript>(data_.path(), std::move(backend), bundles);
        if (!sdl_->started()) why_ = "no SDL video";
    }

    bool Ready() const { return why_.empty(); }
    const std::string& Why() const { return why_; }
    RoadScript& run() { return *run_; }

    // The next frame's picture; written out under `name` when asked to.
    host::PixelImage Capture(const std::string& name) {
        host::PixelImage shot;
        sdl_->RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage image) { shot = std::move(image); });
        run_->Step(1);
        if (const char* dir = std::getenv("VELMO_SHOT_DIR"); dir && !shot.empty())
            host::PngCodec::EncodeToFile(shot, std::filesystem::path(dir) / (name + ".png"));
        return shot;
    }

private:
    host::testing::TempFolder data_;
    host::SdlBackend* sdl_ = nullptr;
    std::unique_ptr<RoadScript> run_;
    std::string why_;
};

}  // namespace velmo::testing
