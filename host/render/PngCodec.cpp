/*
 * Turns pixel buffers into PNG bytes and back through libpng's png_image struct; the file versions
 * are thin wrappers around the memory ones. Failure comes back as an empty vector, false or
 * nullopt. Encoding runs the writer twice, first for the size and then for the bytes. Decoding
 * reads the header first, so dimensions and format are settled before pixels are allocated.
 */
#include "host/render/PngCodec.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace host {

// libpng's simplified API reports errors by return value; its own setjmp stays inside libpng, so no object
// of ours lives across a long jump.

std::vector<std::uint8_t> PngCodec::Encode(const PixelImage& image) {
    if (image.empty() || (image.channels != 3 && image.channels != 4)) return {};
    // libpng isn't told the buffer's length and would read past the end of a short one; a 2x2 RGB
    // image needs 12 bytes.
    if (image.pixels.size() < static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) *
                                  static_cast<std::size_t>(image.channels))
        return {};
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = image.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // Without an output buffer libpng only reports the size needed. The row stride of 0 means
    // tightly packed rows.
    if (!png_image_write_get_memory_size(png, size, 0, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&png, out.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return {};
    }
    out.resize(size);
    return out;
}

bool PngCodec::EncodeToFile(const PixelImage& image, const std::filesystem::path& path) {
    const auto bytes = Encode(image);
    if (bytes.empty()) return false;
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(f);
}

std::optional<PixelImage> PngCodec::Decode(const std::vector<std::uint8_t>& bytes) {
    // The length is tested first because png_sig_cmp reads eight bytes.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Bounds the allocation below: 16384 * 16384 * 4 bytes is 1 GiB. libpng holds read state by
    // now, so leaving early has to free it.
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        png_image_free(&png);
        return std::nullopt;
    }
    // Only true-colour images without transparency stay RGB; everything else comes out as RGBA.
    const bool rgbOnly = (png.format & ~PNG_FORMAT_FLAG_LINEAR) == PNG_FORMAT_RGB;
    png.format = rgbOnly ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    PixelImage image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.channels = rgbOnly ? 3 : 4;
    // PNG_IMAGE_SIZE is worked out from the format, so the format must be chosen before this.
    image.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    return image;
}

std::optional<PixelImage> PngCodec::DecodeFile(const std::filesystem::path& path) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // An empty file gives no bytes and fails Decode's length check.
    return Decode(bytes);
}

}  // namespace host
