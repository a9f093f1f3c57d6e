/*
 * Copies a rectangle of an in-memory picture into a new, independent texture. The rectangle is
 * checked against both axes first, and the copy then runs row by row without further bounds
 * checks.
 */
#include "game/Scripts/Utils/QLXImageUtil.h"

#include <string>

#include "host/core/Debug.h"

namespace velmo {

std::shared_ptr<host::Texture2D> QLXImageUtil::CropTexture(const host::Texture2D& texture, int x, int y, int width,
                                                           int height) {
    const host::PixelImage* source = texture.pixels();
    // Compared in 64 bits so that huge sizes cannot wrap.
    const auto fits = [](int start, int size, int total) {
        return start >= 0 && size > 0 && static_cast<long long>(start) + size <= total;
    };
    // The null test must come first, because the size checks read through source. Passing both
    // also guarantees that topRow below is not negative.
    if (!source || !fits(x, width, source->width) || !fits(y, height, source->height)) {
        host::Debug::LogError("CropTexture: rect (" + std::to_string(x) + ", " + std::to_string(y) + ", " +
                              std::to_string(width) + ", " + std::to_string(height) + ") is not inside " +
                              texture.name());
        return nullptr;
    }
    host::PixelImage crop;
    crop.width = width;
    crop.height = height;
    crop.channels = source->channels;
    const auto channels = static_cast<std::size_t>(source->channels);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * channels;
    crop.pixels.resize(rowBytes * static_cast<std::size_t>(height));
    // Rows are stored top to bottom; y counts from the bottom.
    const int topRow = source->height - y - height;
    // With a source 10 rows high, y 2 and height 3, topRow is 5 and stored rows 5, 6 and 7 are
    // copied. The crop is filled from its top row down, so it keeps the source's row layout.
    for (int row = 0; row < height; ++row) {
        // Byte offset of the row's first pixel: row 5, x 2 in a picture 8 wide with 4 channels
        // starts at (5 * 8 + 2) * 4 = 168.
        const std::size_t from =
            (static_cast<std::size_t>(topRow + row) * static_cast<std::size_t>(source->width) +
             static_cast<std::size_t>(x)) * channels;
        std::copy_n(source->pixels.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    crop.pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
    }
    return std::make_shared<host::Texture2D>(texture.name() + "_crop", std::move(crop));
}

}  // namespace velmo
