#pragma once
// IsoObject: a scene object placed in the iso space. It holds an iso position (the front-left-bottom corner
// of its footprint) and a size, keeps its object's world x and y on the projection of that position, and
// offers the sorting hooks that depth sorting (IsoGroupSorting) writes through.
//
// Nothing is converted when the component is created: the object stays where the scene put it until the
// first Position write, FixTransform, FixAlignment or Alignment write. A non-finite position is refused
// with an error line and the old one kept, so a damaged map cannot poison the tree.

#include <string>

#include "host/core/Behaviour.h"
#include "host/core/Event.h"
#include "host/math/Vector3.h"

namespace velmo {

class IsoObject : public host::Behaviour {
public:
    virtual host::Vector3 Position() const { return position_; }
    // Stores the value (snapped to whole tiles when aligned), moves the object, raises OnPositionChange.
    virtual void SetPosition(const host::Vector3& value);

    const host::Vector3& Size() const { return size_; }
    // Stores only: no move, no event.
    void SetSize(const host::Vector3& value) { size_ = value; }

    bool Alignment() const { return alignment_; }
    // On: the stored position snaps to whole tiles. Either way the object is moved; no event.
    void SetAlignment(bool value);

    // Extra sorting orders the object reserves above its own.
    int SortStep() const { return sortStep_; }
    void SetSortStep(int value) { sortStep_ = value; }

    // The position rounded to whole tiles, halves to even.
    host::Vector3 TilePosition() const;

    // Snaps the stored position whatever the alignment, then moves the object; no event.
    void FixAlignment();
    // The object's world x and y become the projection of Position; its world z stays.
    void FixTransform();
    // Takes the floor position under the object's world point, keeping the height.
    void FixIsoPosition();

    host::Vector3 CenterBottomIsoPosition() const;
    host::Vector3 CenterIsoPosition() const;
    host::Vector3 TopBottomIsoPosition() const;
    host::Vector3 LeftBottomIsoPosition() const;
    host::Vector3 RightBottomIsoPosition() const;

    // The base getters answer 0 and ""; the base setters store nothing and only raise their event.
    virtual int SortingLayerOrder() const { return 0; }
    virtual void SetSortingLayerOrder(int value) { OnSortingOrderChange(value); }
    virtual std::string SortingLayerName() const { return {}; }
    virtual void SetSortingLayerName(const std::string& value) { OnSortingLayerChange(value); }

    host::Event<host::Vector3, host::Vector3> OnPositionChange;  // (old, new)
    host::Event<int> OnSortingOrderChange;
    host::Event<std::string> OnSortingLayerChange;

private:
    int sortStep_ = 1;
    host::Vector3 position_{0, 0, 0};
    host::Vector3 size_{1, 1, 1};
    bool alignment_ = true;
};

}  // namespace velmo
