/*
 * Maps layer names to numbers and bit masks through one table of 32 names, built with its defaults
 * on first use and shared by every lookup and rename.
 */
#include "host/core/LayerMask.h"

#include <array>

namespace host {

namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> table = [] {
        std::array<std::string, 32> t{};
        t[0] = "Default";
        t[1] = "TransparentFX";
        t[2] = "Ignore Raycast";
        t[4] = "Water";
        t[5] = "UI";
        return t;
    }();
    return table;
}
}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    const auto& t = names();
    // Unnamed layers hold an empty string and are skipped; otherwise an empty name would match
    // layer 3 in the default table.
    for (int i = 0; i < 32; ++i)
        if (!t[static_cast<std::size_t>(i)].empty() && t[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= 32) return {};
    return names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer >= 0 && layer < 32) names()[static_cast<std::size_t>(layer)] = std::move(name);
}

std::uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> list) {
    std::uint32_t mask = 0;
    // Unknown names add no bit. With the default table, "Default" and "UI" give 1 | 32 = 33.
    for (auto n : list)
        if (int l = NameToLayer(n); l >= 0) mask |= 1u << l;
    return mask;
}

}  // namespace host
