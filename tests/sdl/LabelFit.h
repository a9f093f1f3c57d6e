#pragma once
// Checks shared by the screenshot tests of single screens: every label inside its box, and the window as
// the renderer drew it, kept as a picture on request.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "host/backend/sdl/SdlBackend.h"
#include "host/core/Engine.h"
#include "host/core/GameObject.h"
#include "host/render/PixelImage.h"
#include "host/render/PngCodec.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace velmo::testing {

// Each shown label under the root with a text, unless it shrinks to fit, is no wider than its box.
inline void ExpectLabelsInsideTheirBoxes(host::GameObject& root) {
    for (host::Text* text : root.GetComponentsInChildren<host::Text>(false)) {
        if (text->text().empty() || text->resizeTextForBestFit()) continue;
        const host::Rect box = static_cast<host::RectTransform*>(text->transform())->rect();
        EXPECT_LE(text->preferredWidth(), box.width + 0.5f)
            << '"' << text->text() << "\" in " << text->gameObject()->name();
    }
}

// The 540 x 960 window as the next frame draws it.
inline host::PixelImage CaptureWindow(host::SdlBackend& sdl, host::Engine& engine) {
    host::PixelImage image;
    sdl.RequestCapture(host::Rect(0, 0, 540, 960), [&](host::PixelImage i) { image = std::move(i); });
    engine.Step(1.0 / 60);
    return image;
}

// Keeps the picture under the name in VELMO_SHOT_DIR, when it is set.
inline void KeepShot(const host::PixelImage& image, const char* fileName) {
    if (const char* dir = std::getenv("VELMO_SHOT_DIR"))
        host::PngCodec::EncodeToFile(image, std::filesystem::path(dir) / fileName);
}

}  // namespace velmo::testing
