#include "game/Scripts/UI/MainMenu/Gacha/UIGachaListItem.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"

namespace velmo {

UIGachaListItem* UIGachaListItem::Create(host::Transform* parent, int count, int columns, host::Vector2 cardSize,
                                         host::Vector2 gap) {
    const int lines = columns > 0 ? (count + columns - 1) / columns : 0;
    const float width = columns * cardSize.x + (columns - 1) * gap.x;
    const float height = lines * cardSize.y + (lines - 1) * gap.y;
    host::GameObject* root = host::DefaultControls::CreateUIObject("Cards", parent);
    static_cast<host::RectTransform*>(root->transform())->SetSizeDelta({width, height});
    auto* row = root->AddComponent<UIGachaListItem>();
    for (int i = 0; i < count; ++i) {
        UIGachaListSubItem* card = UIGachaListSubItem::CreateCard(root->transform(), cardSize.x, cardSize.y, false);
        const int column = i % columns, line = i / columns;
        SceneLook::Place(card->gameObject(), {0, 1},
                         {cardSize.x / 2 + column * (cardSize.x + gap.x), -cardSize.y / 2 - line * (cardSize.y + gap.y)},
                         cardSize);
        row->ListSubItems.emplace_back(card);
    }
    return row;
}

}  // namespace velmo
