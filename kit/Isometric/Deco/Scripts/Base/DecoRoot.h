#pragma once
// DecoRoot: a room, the decoration at the top of a tree. Decorations on pieces that use the room's sorting
// are depth-sorted here, in one group per sorting layer name.

#include <map>
#include <string>

#include "kit/Isometric/Deco/Scripts/Base/Deco.h"
#include "kit/Isometric/IsoTools/IsoGroupSorting.h"

namespace velmo {

class DecoRoot : public Deco {
public:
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
