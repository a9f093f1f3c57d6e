#pragma once
// UIHiveDecoFilters: the catalogue's filter. A decoration's kind is written into its id: its deco type is
// the id divided by 10000 (2201001 is a floor tile, 220; 2301001 a wallpaper, 230). The home keeps at most
// one group of each type in a room.

namespace velmo {

class UIHiveDecoFilters {
public:
    static int GetDecoType(int decoId);
};

}  // namespace velmo
