/*
 * Routes a capture request to the plugged-in reader, or answers it on the spot when there is none.
 * The reader and the test image live in a service of the current engine. With a reader set, the
 * test image is ignored.
 */
#include "host/render/ScreenCapture.h"

#include <algorithm>
#include <utility>

#include "host/core/Engine.h"

namespace host {

namespace {

struct CaptureState final : EngineService {
    ScreenCapture::Reader reader;
    std::optional<PixelImage> headlessImage;
};

CaptureState& state() { return Engine::Current().Service<CaptureState>(); }

PixelImage Blank(const Rect& area) {
    PixelImage image;
    // Fractions are cut off and negative sizes become 0: 10.9 gives 10 pixels.
    image.width = std::max(0, static_cast<int>(area.width));
    image.height = std::max(0, static_cast<int>(area.height));
    image.channels = 3;
    if (image.empty()) return PixelImage{};
    image.pixels.assign(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3, 0);
    return image;
}

}  // namespace

void ScreenCapture::Request(const Rect& area, Done done) {
    auto& s = state();
    if (s.reader) {
        s.reader(area, std::move(done));
        return;
    }
    // Here the callback runs before Request returns.
    done(s.headlessImage ? *s.headlessImage : Blank(area));
}

void ScreenCapture::SetReader(Reader reader) { state().reader = std::move(reader); }

void ScreenCapture::SetHeadlessImage(std::optional<PixelImage> image) { state().headlessImage = std::move(image); }

}  // namespace host
