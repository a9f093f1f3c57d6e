#pragma once
// ScreenCapture: reads a rectangle of the screen (pixels, y up from the bottom-left corner) as RGB24, the
// one path game code takes to a screenshot. The drawing backend plugs in its reader; without one (the null
// backend) a request is answered at once with an image of the asked size: blank, or the one a test set.
//
//   ScreenCapture::Request(Rect(0, 0, 720, 1280), [](PixelImage image) { ... });
//
// An empty image means the capture failed.

#include <functional>
#include <optional>

#include "host/math/Rect.h"
#include "host/render/PixelImage.h"

namespace host {

class ScreenCapture {
public:
    using Done = std::function<void(PixelImage)>;
    using Reader = std::function<void(const Rect& area, Done done)>;

    static void Request(const Rect& area, Done done);

    // The backend's reader; an empty one goes back to the headless answer.
    static void SetReader(Reader reader);
    // For tests of the headless answer: the image every later request gets, whatever the asked size.
    static void SetHeadlessImage(std::optional<PixelImage> image);
};

}  // namespace host
