#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace content {

// An 8-bit RGBA image held in memory, rows from the top of the picture down, as PNG files store them.
// Loading converts any PNG colour type to RGBA; saving always writes RGBA.
class PngImage {
public:
    using Rgba = std::array<std::uint8_t, 4>;

    // Neither side of an image the tool reads may exceed this; it keeps a broken header from asking for
    // gigabytes before the sheet size check can speak.
    static constexpr int kMaxSide = 16384;

    PngImage() = default;
    // A transparent image of the given size.
    PngImage(int width, int height);

    // Throws ContentError naming the file when it is missing, not a PNG, damaged or too large.
    static PngImage Load(const std::filesystem::path& file);
    // Throws ContentError when the file cannot be written.
    void Save(const std::filesystem::path& file) const;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

    Rgba pixel(int x, int y) const;
    void SetPixel(int x, int y, Rgba colour);

    // Copies all of `source` with its top-left corner at (x, y); it must lie inside this image.
    // Pixel access and blits outside the image throw std::out_of_range.
    void Blit(const PngImage& source, int x, int y);

private:
    std::size_t Offset(int x, int y) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace content
