#pragma once
// UITooltipItem: a tappable marker that opens the shared tooltip (UITooltip, through UIGlobal) a little
// above itself. Only the Tooltip kind shows anything; the other kinds have no tooltip of their own and
// write one line.
//
//   auto* marker = go->AddComponent<UITooltipItem>();
//   marker->type = TooltipItemType::Tooltip;
//   button->onClick().Subscribe([marker] { marker->OnItemClick(); });

#include <string>

#include "game/Scripts/UI/Room/UITooltip.h"
#include "host/core/Behaviour.h"
#include "host/math/Vector3.h"

namespace velmo {

enum class TooltipItemType { None = 0, Tooltip = 1, RandomMaterial = 2, RandonDye = 3 };

class UITooltipItem : public host::Behaviour {
public:
    static constexpr const char* kMessage = "tool tip";

    TooltipItemType type = TooltipItemType::None;
    std::string localizeKey;  // not read
    host::Vector3 offset{0, 0.6f, 0};  // from the marker's world position to the tooltip's
    TooltipBackground background = TooltipBackground::Light;
    TooltipPivot pivot = TooltipPivot::Left;

    void OnItemClick();
};

}  // namespace velmo
