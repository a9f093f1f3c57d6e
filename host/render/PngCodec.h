#pragma once
// PngCodec: PNG encoding and decoding of images (RGB24 or RGBA32).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "host/render/PixelImage.h"

namespace host {

class PngCodec {
public:
    static std::vector<std::uint8_t> Encode(const PixelImage& image);
    static bool EncodeToFile(const PixelImage& image, const std::filesystem::path& path);
    // None for bytes that are not a readable PNG; palette, grey and 16-bit images come out as RGBA32.
    static std::optional<PixelImage> Decode(const std::vector<std::uint8_t>& bytes);
    static std::optional<PixelImage> DecodeFile(const std::filesystem::path& path);
};

}  // namespace host
