#pragma once
// UIHiveEditSubmitItem: one row of the home checkout's list, its cells left to right; the number of cells
// is how many decorations a row shows.
//
//   UIHiveEditSubmitItem* row = UIHiveEditSubmitItem::Create(nullptr, 3, {128, 168}, 16);
//   row->ListSubItems[0]->Setup(info);

#include <vector>

#include "game/Scripts/Hive/UI/UIHiveEditSubmitSubItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace host {
class Transform;
}

namespace velmo {

class UIHiveEditSubmitItem : public host::Behaviour {
public:
    std::vector<host::Ref<UIHiveEditSubmitSubItem>> ListSubItems;

    // `cells` cells of `cellSize`, `gap` apart, under a new object of `parent` sized to hold them.
    static UIHiveEditSubmitItem* Create(host::Transform* parent, int cells, host::Vector2 cellSize, float gap);
};

}  // namespace velmo
