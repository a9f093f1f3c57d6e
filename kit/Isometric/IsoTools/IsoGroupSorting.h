#pragma once
// IsoGroupSorting: a named group of iso objects that Sort puts back to front and numbers. The k-th member
// after sorting receives, as its sorting order, the sum of SortStep + 1 over the members before it (0, 2,
// 4, ... with the default step).
//
// Members are held as Refs: one destroyed without leaving reads as none and is dropped at the next Sort.
// Duplicates are allowed (each copy is numbered, the later order wins). The comparator is not a strict
// weak order: identical or stacked members change places at every Sort.

#include <string>
#include <vector>

#include "host/core/Ref.h"
#include "host/math/Vector3.h"
#include "kit/Isometric/IsoTools/IsoObject.h"

namespace velmo {

class IsoGroupSorting {
public:
    explicit IsoGroupSorting(std::string name) : name_(std::move(name)) {}
    virtual ~IsoGroupSorting() = default;

    const std::string& Name() const { return name_; }
    const std::vector<host::Ref<IsoObject>>& ListIsoObjects() const { return members_; }

    // Appends, without a duplicate check; nothing for no object.
    void AddObject(IsoObject* object);
    // Removes the first occurrence; false when the object is not a member.
    bool RemoveObject(IsoObject* object);
    void ClearAll() { members_.clear(); }
    void Sort();

    // One member as the comparator sees it: the position and size read once per Sort.
    struct Member {
        host::Ref<IsoObject> object;
        host::Vector3 position;
        host::Vector3 size;
    };
    // isHigher(a, b) of Sort, a being the later element.
    static bool IsHigher(const Member& a, const Member& b);

private:
    std::string name_;
    std::vector<host::Ref<IsoObject>> members_;
    std::vector<Member> snapshot_;  // kept between sorts so a sort of the same size allocates nothing
};

}  // namespace velmo
