/*
 * Holds the process-wide, ordered table of layer names, where a layer's index is its draw
 * position. Layers are only appended, so an index once found stays right and callers may cache it.
 * Interned names are kept apart from the table.
 */
#include "host/render/SortingLayer.h"

#include <algorithm>
#include <deque>

namespace host {

namespace {
std::vector<std::string>& table() {
    static std::vector<std::string> t{"Default", "Tile", "Carpet", "Indoor"};
    return t;
}
}  // namespace

const std::vector<std::string>& SortingLayer::layers() { return table(); }

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    const auto& t = table();
    auto it = std::find(t.begin(), t.end(), name);
    return it == t.end() ? 0 : static_cast<int>(it - t.begin());
}

bool SortingLayer::Exists(std::string_view name) {
    const auto& t = table();
    return std::find(t.begin(), t.end(), name) != t.end();
}

int SortingLayer::CachedValue(std::string_view name, int& cached) {
    if (cached < 0) {
        // Without this check an unknown name would be cached as 0 and miss a later Add.
        if (!Exists(name)) return 0;
        cached = GetLayerValueFromName(name);
    }
    return cached;
}

std::string_view SortingLayer::Intern(std::string_view name) {
    static std::deque<std::string> kept;  // a deque never moves what it holds
    for (const std::string& k : kept)
        if (k == name) return k;
    return kept.emplace_back(name);
}

int SortingLayer::Add(std::string name) {
    if (Exists(name)) return GetLayerValueFromName(name);
    table().push_back(std::move(name));
    // With the four starting layers, the first one added gets place 4.
    return static_cast<int>(table().size()) - 1;
}

}  // namespace host
