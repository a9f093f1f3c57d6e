/*
 * Builds a row object wide enough for its cells, then creates the cells left to right and keeps
 * them in `ListSubItems` in that order, which the popup relies on when it maps entries to cells.
 */
#include "game/Scripts/Hive/UI/UIHiveEditSubmitItem.h"

#include "game/Scripts/GamePlay/SceneController/SceneLook.h"
#include "host/ui/DefaultControls.h"
#include "host/ui/RectTransform.h"

namespace velmo {

UIHiveEditSubmitItem* UIHiveEditSubmitItem::Create(host::Transform* parent, int cells, host::Vector2 cellSize,
                                                   float gap) {
    // Gaps lie only between cells: 3 cells of 128 with a gap of 16 give 416, and their x positions
    // below are 64, 208 and 352.
    const float width = cells > 0 ? cells * cellSize.x + (cells - 1) * gap : 0;
    host::GameObject* root = host::DefaultControls::CreateUIObject("Row", parent);
    static_cast<host::RectTransform*>(root->transform())->SetSizeDelta({width, cellSize.y});
    auto* row = root->AddComponent<UIHiveEditSubmitItem>();
    for (int i = 0; i < cells; ++i) {
        UIHiveEditSubmitSubItem* cell = UIHiveEditSubmitSubItem::Create(root->transform(), cellSize);
        SceneLook::Place(cell->gameObject(), {0, 0.5f}, {cellSize.x / 2 + i * (cellSize.x + gap), 0}, cellSize);
        row->ListSubItems.emplace_back(cell);
    }
    return row;
}

}  // namespace velmo
