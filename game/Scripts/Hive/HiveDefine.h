#pragma once
// HiveDefine: the home's sizes and default groups. A room is RoomSize tiles of TileSize iso units a side
// (30 by 30); tile and wallpaper layouts step by TileSize.

namespace velmo {

struct HiveDefine {
    static constexpr int TileSize = 6;
    static constexpr int RoomSize = 5;
    static constexpr int RoomHeight = 3;  // in tiles
    static constexpr int Outline = 1;
    static constexpr const char* DefaultTileId = "2201001_0";
    static constexpr const char* DefaultWallpaperId = "2301001_0";
};

}  // namespace velmo
