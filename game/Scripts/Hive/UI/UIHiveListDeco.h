#pragma once
// UIHiveListDeco: the catalogue of decorations in the hive's edit mode. For now only what editing calls:
// locking its scrolling while a decoration is dragged, showing its deco list, and refreshing it after the
// stock counts changed.

#include "host/core/Behaviour.h"

namespace velmo {

class UIHiveListDeco : public host::Behaviour {
public:
    bool IsLockScroll() const { return isLockScroll_; }
    virtual void SetIsLockScroll(bool value);
    // Shows the list of decorations (not of groups).
    virtual void ShowScrollDeco();
    // Lists again under the current filter, with the current stock counts.
    virtual void OnFilterChange();

private:
    bool isLockScroll_ = false;
};

}  // namespace velmo
