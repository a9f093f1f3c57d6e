#pragma once
// UIGachaListItem: a row of gacha cards: the result popup's ten-card grid, or one row of the drop list.
// Its cards are laid out in lines of `columns`, left to right, top to bottom.
//
//   UIGachaListItem* grid = UIGachaListItem::Create(panel, 10, 5, {86, 116}, {8, 10});
//   grid->ListSubItems[3]->Setup(info);

#include <vector>

#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListSubItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace host {
class Transform;
}

namespace velmo {

class UIGachaListItem : public host::Behaviour {
public:
    std::vector<host::Ref<UIGachaListSubItem>> ListSubItems;

    // `count` cards of `cardSize`, `gap` apart, under a new object of `parent` sized to hold them.
    static UIGachaListItem* Create(host::Transform* parent, int count, int columns, host::Vector2 cardSize,
                                   host::Vector2 gap);
};

}  // namespace velmo
