#pragma once
// SortingLayer: the one table of sorting layers, bottom to top: "Default", "Tile", "Carpet", "Indoor",
// then any the game adds. A renderer names its layer; draw order compares the layers' places here.

#include <string>
#include <string_view>
#include <vector>

namespace host {

class SortingLayer {
public:
    // The place of a layer, bottom first; 0 (Default) for an unknown name.
    static int GetLayerValueFromName(std::string_view name);
    static bool Exists(std::string_view name);
    // Appends a layer on top (no effect when it exists); returns its place.
    static int Add(std::string name);
    static const std::vector<std::string>& layers();
    // The place of a layer worked out once into `cached` (-1 until then); an unknown name reads as Default
    // and stays uncached, since the layer may be added later.
    static int CachedValue(std::string_view name, int& cached);
    // The name kept for the rest of the process (known layer or not), for draw commands to point at.
    static std::string_view Intern(std::string_view name);
};

}  // namespace host
