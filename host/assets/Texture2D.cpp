/*
 * Builds a texture from a file path or from pixels in memory; only the latter can be encoded.
 */
#include "host/assets/Texture2D.h"

#include <utility>

#include "host/render/PngCodec.h"

namespace host {

Texture2D::Texture2D(std::string name, std::filesystem::path filePath, int width, int height)
    : filePath_(std::move(filePath)), width_(width), height_(height) {
    SetName(name);
}

// The sizes are read from pixels_, not from the moved parameter, which relies on pixels_ being
// declared before width_ and height_.
Texture2D::Texture2D(std::string name, PixelImage pixels)
    : pixels_(std::move(pixels)), width_(pixels_->width), height_(pixels_->height) {
    SetName(name);
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    if (!pixels_ || pixels_->empty()) return {};
    return PngCodec::Encode(*pixels_);
}

}  // namespace host
