#pragma once
// UIListItem: a row of UIItems, one per item of a list. Widgets are reused by position; those beyond the
// list are deactivated.
//
//   rewards->Setup("1_100;2_5");   // a coin and a gem widget

#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/Common/QLXItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"

namespace host {
class Transform;
}

namespace velmo {

class UIItem;

class UIListItem : public host::Behaviour {
public:
    // Template data: the UIItem template and the container new widgets go under (this object when not set).
    void SetTemplate(std::string itemTemplate, host::Transform* container);

    // None deactivates every widget.
    void Setup(const QLXItemList* items);
    void Setup(const QLXItemList& items) { Setup(&items); }
    // The item-list text form ("1_100;2_5").
    void Setup(std::string_view itemListText);

    const std::vector<host::Ref<UIItem>>& AllUIItems() const { return allUIItems_; }

private:
    std::string itemTemplate_;
    host::Ref<host::Transform> container_;
    std::vector<host::Ref<UIItem>> allUIItems_;
};

}  // namespace velmo
