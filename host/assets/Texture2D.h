#pragma once
// Texture2D: a sheet image that sprites are cut from. Either a file (the headless host knows only its size;
// a drawing backend decodes the pixels when it first draws from the sheet) or pixels held in memory
// (captures, downloaded images), which a drawing backend uploads on first use.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/core/Object.h"
#include "host/render/PixelImage.h"

namespace host {

class Texture2D : public Object {
public:
    Texture2D(std::string name, std::filesystem::path filePath, int width, int height);
    // A texture over RGB24 or RGBA32 pixels (rows top to bottom).
    Texture2D(std::string name, PixelImage pixels);

    // The image file the pixels come from; empty for a texture in memory.
    const std::filesystem::path& filePath() const { return filePath_; }
    // The pixels of a texture in memory; nullptr for one read from a file.
    const PixelImage* pixels() const { return pixels_ ? &*pixels_ : nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }

    // The pixels as PNG; empty for a file texture or no pixels.
    std::vector<std::uint8_t> EncodeToPNG() const;

private:
    std::filesystem::path filePath_;
    std::optional<PixelImage> pixels_;
    int width_;
    int height_;
};

}  // namespace host
