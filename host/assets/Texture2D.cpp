#include "host/assets/Texture2D.h"

#include <utility>

namespace host {

Texture2D::Texture2D(std::string name, std::filesystem::path filePath, int width, int height)
    : filePath_(std::move(filePath)), width_(width), height_(height) {
    SetName(name);
}

}  // namespace host
