/*
 * Turns a tap on a marker into a request to the shared tooltip, or into a logged error for kinds
 * that have none.
 */
#include "game/Scripts/UI/Room/UITooltipItem.h"

#include <string>

#include "game/Scripts/UI/Room/UIGlobal.h"
#include "host/core/Debug.h"
#include "host/core/GameObject.h"
#include "host/core/Transform.h"

namespace velmo {

void UITooltipItem::OnItemClick() {
    switch (type) {
        case TooltipItemType::None:
            return;
        case TooltipItemType::Tooltip:
            // With the default offset a marker at (1, 2, 0) opens the tooltip at (1, 2.6, 0).
            if (host::GameObject* go = UIGlobal::GetTooltip())
                if (auto* tooltip = go->GetComponent<UITooltip>())
                    tooltip->Show(kMessage, transform()->position() + offset, background, pivot);
            return;
        case TooltipItemType::RandomMaterial:
        case TooltipItemType::RandonDye:
            break;
    }
    host::Debug::LogError("UITooltipItem: no tooltip for the item type " +
                          std::to_string(static_cast<int>(type)));
}

}  // namespace velmo
