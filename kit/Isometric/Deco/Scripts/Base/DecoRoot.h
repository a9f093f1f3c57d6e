#pragma once
// DecoRoot: a room, the decoration at the top of a tree. Decorations on pieces that use the room's sorting
// are depth-sorted here, in one group per sorting layer name. A room turns without folding, keeps its
// sprite and collider, and draws its floor sprite at its iso size.

#include <map>
#include <string>

#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/IsoTools/IsoGroupSorting.h"

namespace velmo {

class DecoRoot : public Deco {
public:
    // Drawn size of the room's sprite per tile of iso size.
    static constexpr float SpriteUnitsPerTile = 0.227f;

    // Stores any value as it is, then refreshes.
    void SetWorldDirect(int value) override;
    // The iso size from FLIsoSize (x and y swapped facing 1 or 3) and the sprite's drawn size from it.
    void Refresh() override;
    // The decoration's record plus "Size", the iso size as it stands in the current direction.
    nlohmann::ordered_json ExportDataSelf(const DecoExportParam& param) const override;

    // Locks or unlocks the room's own pieces; the placement search ignores a locked room's whole tree.
    void Lock();
    void UnLock();
    void SetFLIsoPos(const host::Vector3& value) { FLLocalIsoPos = value; }
    void SetFLIsoSize(const host::Vector3& value) { FLIsoSize = value; }

    // Joins the group named by the object's sorting layer, made on first use.
    void AddSortingObject(IsoObject* isoObject);
    // The group's answer; false when the room has no such group.
    bool RemoveSortingObject(IsoObject* isoObject);
    // Sorts the group of that name, when there is one.
    void SortIsoGroup(const std::string& sortingLayerName);
    const IsoGroupSorting* SortingGroupOf(const std::string& sortingLayerName) const;

private:
    std::map<std::string, IsoGroupSorting, std::less<>> isoSortByLayerNames_;
};

}  // namespace velmo
