#pragma once
// UIVoucherGachaListItem: a grid of voucher cards, the voucher result's ten-card view; laid out as the
// decoration cards' grid.
//
//   UIVoucherGachaListItem* grid = UIVoucherGachaListItem::Create(panel, 10, 5, {86, 116}, {8, 10});
//   grid->ListSubItems[3]->Setup(info);

#include <vector>

#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaListSubItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Vector2.h"

namespace host {
class Transform;
}

namespace velmo {

class UIVoucherGachaListItem : public host::Behaviour {
public:
    std::vector<host::Ref<UIVoucherGachaListSubItem>> ListSubItems;

    // `count` cards of `cardSize`, `gap` apart, under a new object of `parent` sized to hold them.
    static UIVoucherGachaListItem* Create(host::Transform* parent, int count, int columns, host::Vector2 cardSize,
                                          host::Vector2 gap);
};

}  // namespace velmo
