#include "host/render/SortingLayer.h"

#include <algorithm>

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

int SortingLayer::Add(std::string name) {
    if (Exists(name)) return GetLayerValueFromName(name);
    table().push_back(std::move(name));
    return static_cast<int>(table().size()) - 1;
}

}  // namespace host
