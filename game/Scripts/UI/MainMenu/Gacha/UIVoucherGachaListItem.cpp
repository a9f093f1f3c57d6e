/*
 * Builds a grid of voucher cards by letting GachaCard::LayOutGrid place them and supplying it with
 * a callback that makes each card.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIVoucherGachaListItem.h"

#include "host/core/GameObject.h"

namespace velmo {

UIVoucherGachaListItem* UIVoucherGachaListItem::Create(host::Transform* parent, int count, int columns,
                                                       host::Vector2 cardSize, host::Vector2 gap) {
    // Filled by the callback: the component that will own this list can only be added once
    // LayOutGrid has returned the root.
    std::vector<host::Ref<UIVoucherGachaListSubItem>> cards;
    host::GameObject* root = GachaCard::LayOutGrid(parent, count, columns, cardSize, gap, [&](host::Transform* at) {
        UIVoucherGachaListSubItem* card = UIVoucherGachaListSubItem::CreateCard(at, cardSize.x, cardSize.y);
        cards.emplace_back(card);
        return card->gameObject();
    });
    auto* grid = root->AddComponent<UIVoucherGachaListItem>();
    grid->ListSubItems = std::move(cards);
    return grid;
}

}  // namespace velmo
