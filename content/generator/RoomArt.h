#pragma once

#include <vector>

#include "content/generator/UiArt.h"

namespace content::generator {

// Full-screen pictures for the 540 x 960 portrait window: the room backgrounds ("bg_<n>") and the soft
// lights laid over them ("light_<n>"), chosen by a room's background number, and the pictures behind
// the loading overlay ("loading_<n>").
class RoomArt {
public:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;
    static constexpr int kBackgrounds = 5;
    static constexpr int kLoadingBackgrounds = 3;

    static std::vector<NamedSprite> Backgrounds();
    static std::vector<NamedSprite> Lights();
    static std::vector<NamedSprite> LoadingBackgrounds();
};

}  // namespace content::generator
