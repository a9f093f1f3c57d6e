/*
 * Builds a grid of cards through GachaCard::LayOutGrid, whose callback creates each card and
 * records it, so ListSubItems holds them in the order they were laid out.
 */
#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListItem.h"

namespace velmo {

UIGachaListItem* UIGachaListItem::Create(host::Transform* parent, int count, int columns, host::Vector2 cardSize,
                                         host::Vector2 gap) {
    std::vector<host::Ref<UIGachaListSubItem>> cards;
    host::GameObject* root = GachaCard::LayOutGrid(parent, count, columns, cardSize, gap, [&](host::Transform* at) {
        // No still back face: these cards belong to the result grid and the drop list.
        UIGachaListSubItem* card = UIGachaListSubItem::CreateCard(at, cardSize.x, cardSize.y, false);
        cards.emplace_back(card);
        return card->gameObject();
    });
    auto* row = root->AddComponent<UIGachaListItem>();
    row->ListSubItems = std::move(cards);
    return row;
}

}  // namespace velmo
