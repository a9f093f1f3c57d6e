/*
 * Reads and writes PNG files through libpng's simplified interface and keeps the picture as one
 * tightly packed RGBA byte buffer. Load and Save hand that buffer straight to libpng, while pixel
 * access and blits find their bytes through Offset, which also does the bounds check. Trouble with
 * a file surfaces as ContentError, bad coordinates as std::out_of_range.
 */
#include "content/tool/PngImage.h"

#include <png.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "content/tool/ContentError.h"

namespace content {

namespace {

// libpng's simplified interface keeps its state in a control block that must be freed on every path.
class ImageControl {
public:
    ImageControl() {
        // libpng expects a zeroed structure with the version set before the first call; the null
        // state pointer also makes png_image_free do nothing if no read was started.
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    ~ImageControl() { png_image_free(&image_); }
    ImageControl(const ImageControl&) = delete;
    ImageControl& operator=(const ImageControl&) = delete;

    png_image& image() { return image_; }
    std::string message() const { return image_.message; }

private:
    png_image image_;
};

}  // namespace

PngImage::PngImage(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * 4, 0) {}

PngImage PngImage::Load(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) throw ContentError(file, "cannot read the file");

    ImageControl control;
    png_image& image = control.image();
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        throw ContentError(file, "not a readable PNG (" + control.message() + ")");
    // Only the header has been read so far, so the size is checked before the pixel buffer is
    // allocated. The largest accepted image, 16384x16384, takes 1 GiB, and the limit keeps the
    // casts to int below lossless.
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        throw ContentError(file, "image of " + std::to_string(image.width) + "x" +
                                     std::to_string(image.height) + " pixels is out of range");
    }
    // Must be set between the two read calls: the second converts the pixels to this format, which
    // fixes the four bytes per pixel the buffer is sized for.
    image.format = PNG_FORMAT_RGBA;

    PngImage result(static_cast<int>(image.width), static_cast<int>(image.height));
    // A row stride of 0 means rows without gaps, the layout Offset assumes.
    if (!png_image_finish_read(&image, nullptr, result.pixels_.data(), 0, nullptr))
        throw ContentError(file, "damaged PNG (" + control.message() + ")");
    return result;
}

void PngImage::Save(const std::filesystem::path& file) const {
    ImageControl control;
    png_image& image = control.image();
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels_.data(), 0, nullptr))
        throw ContentError(file, "cannot write the PNG (" + control.message() + ")");
}

PngImage::Rgba PngImage::pixel(int x, int y) const {
    const std::size_t at = Offset(x, y);
    return {pixels_[at], pixels_[at + 1], pixels_[at + 2], pixels_[at + 3]};
}

void PngImage::SetPixel(int x, int y, Rgba colour) {
    std::memcpy(&pixels_[Offset(x, y)], colour.data(), colour.size());
}

void PngImage::Blit(const PngImage& source, int x, int y) {
    // The whole rectangle is checked before the first row is copied, so a blit rejected here
    // leaves the image unchanged.
    if (x < 0 || y < 0 || x + source.width_ > width_ || y + source.height_ > height_)
        throw std::out_of_range("blit outside the image");
    const std::size_t rowBytes = static_cast<std::size_t>(source.width_) * 4;
    for (int row = 0; row < source.height_; ++row)
        std::memcpy(&pixels_[Offset(x, y + row)], &source.pixels_[source.Offset(0, row)], rowBytes);
}

std::size_t PngImage::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("pixel outside the image");
    // Widening y first keeps the product out of int range limits. In an image 10 pixels wide, (3,
    // 2) gives (2 * 10 + 3) * 4 = 92, the index of its red byte.
    return (static_cast<std::size_t>(y) * width_ + x) * 4;
}

}  // namespace content
