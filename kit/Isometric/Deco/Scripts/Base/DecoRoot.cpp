/*
 * Turning a room stores the direction, then recomputes the size from the unturned FLIsoSize, so
 * repeated turns do not build on one another. Export writes the size that the last such step left
 * behind. Depth sorting runs through a map of groups keyed by sorting layer name, in which only
 * adding creates an entry.
 */
#include "kit/Isometric/Deco/Scripts/Base/DecoRoot.h"

#include "kit/Isometric/Deco/Scripts/Areas/AreaPiece.h"

namespace velmo {

void DecoRoot::SetWorldDirect(int value) {
    StoreWorldDirect(value);
    Refresh();
}

void DecoRoot::Refresh() {
    const int d = WorldDirect();
    const bool odd = d == 1 || d == 3;
    // An FLIsoSize of (4, 3, 1) facing 1 becomes (3, 4, 1), and the sprite is then drawn 0.681 by
    // 0.908.
    const host::Vector3 size = odd ? host::Vector3(FLIsoSize.y, FLIsoSize.x, FLIsoSize.z) : FLIsoSize;
    SetSize(size);
    if (host::SpriteRenderer* spr = Spr())
        spr->SetSize({size.x * SpriteUnitsPerTile, size.y * SpriteUnitsPerTile});
}

nlohmann::ordered_json DecoRoot::ExportDataSelf(const DecoExportParam& param) const {
    DecoDataArray data = MakeDataArray(param);
    data.Size = DecoVector3(Size());
    return data.ToJsonObject();
}

void DecoRoot::Lock() {
    for (const auto& piece : LstAreaPieces) piece->Lock();
}

void DecoRoot::UnLock() {
    for (const auto& piece : LstAreaPieces) piece->Unlock();
}

void DecoRoot::AddSortingObject(IsoObject* isoObject) {
    if (!isoObject) return;
    const std::string name = isoObject->SortingLayerName();
    // try_emplace builds a group only for a new name; otherwise the existing group and its members
    // stay.
    isoSortByLayerNames_.try_emplace(name, name).first->second.AddObject(isoObject);
}

bool DecoRoot::RemoveSortingObject(IsoObject* isoObject) {
    if (!isoObject) return false;
    // The lookup uses the layer name the object has now, so remove it before changing its layer.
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
