#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

namespace velmo {

void DecoRoot::AddSortingObject(IsoObject* isoObject) {
    if (!isoObject) return;
    const std::string name = isoObject->SortingLayerName();
    isoSortByLayerNames_.try_emplace(name, name).first->second.AddObject(isoObject);
}

bool DecoRoot::RemoveSortingObject(IsoObject* isoObject) {
    if (!isoObject) return false;
    const auto it = isoSortByLayerNames_.find(isoObject->SortingLayerName());
    return it != isoSortByLayerNames_.end() && it->second.RemoveObject(isoObject);
}

void DecoRoot::SortIsoGroup(const std::string& sortingLayerName) {
    const auto it = isoSortByLayerNames_.find(sortingLayerName);
    if (it != isoSortByLayerNames_.end()) it->second.Sort();
}

const IsoGroupSorting* DecoRoot::SortingGroupOf(const std::string& sortingLayerName) const {
    const auto it = isoSortByLayerNames_.find(sortingLayerName);
    return it == isoSortByLayerNames_.end() ? nullptr : &it->second;
}

}  // namespace velmo
