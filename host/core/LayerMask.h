#pragma once
// LayerMask: the 32 object layers and their names (0 "Default", 5 "UI"; the game names others).

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace host {

class LayerMask {
public:
    static constexpr int UI = 5;
    static constexpr std::uint32_t Everything = 0xFFFFFFFFu;

    // -1 when no layer has the name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer.
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
    static std::uint32_t GetMask(std::initializer_list<std::string_view> names);
    static bool Contains(std::uint32_t mask, int layer) { return layer >= 0 && layer < 32 && (mask >> layer) & 1u; }
};

}  // namespace host
