#pragma once
// LayerIdDefine: the host's render and collision layer numbers the game places objects on.

namespace velmo {

class LayerIdDefine {
public:
    static constexpr int Default = 0;
    static constexpr int Tile = 9;
    static constexpr int Carpet = 10;
    static constexpr int Wallpaper = 12;
    static constexpr int Indoor = 13;
    static constexpr int DecoEditing = 14;
    static constexpr int DecoUI = 15;
};

}  // namespace velmo
