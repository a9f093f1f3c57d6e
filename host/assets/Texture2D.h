#pragma once
// Texture2D: a sheet image that sprites are cut from. The headless host knows only its size and file;
// a drawing backend decodes the pixels from the file when it first draws from the sheet.

#include <filesystem>
#include <string>

#include "host/core/Object.h"

namespace host {

class Texture2D : public Object {
public:
    Texture2D(std::string name, std::filesystem::path filePath, int width, int height);

    // The image file the pixels come from.
    const std::filesystem::path& filePath() const { return filePath_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    std::filesystem::path filePath_;
    int width_;
    int height_;
};

}  // namespace host
