#pragma once
// QLXImageUtil: new textures cut from textures in memory (captures, downloads).

#include <memory>

#include "host/assets/Texture2D.h"

namespace velmo {

class QLXImageUtil {
public:
    // The width-by-height rectangle whose bottom-left pixel is (x, y), counted from the bottom-left corner
    // as textures are. None, with an error line, for a file texture or a rectangle not inside the picture.
    static std::shared_ptr<host::Texture2D> CropTexture(const host::Texture2D& texture, int x, int y, int width,
                                                        int height);
};

}  // namespace velmo
