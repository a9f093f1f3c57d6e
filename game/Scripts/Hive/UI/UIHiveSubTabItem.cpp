/*
 * Draws one sub tab and passes a tap on it to the filters. Setup works out the highlight from the
 * strip's CurrentSubTab, so SetOwners has to run before it, and a later change of the current sub
 * tab shows only once Setup runs again.
 */
#include "game/Scripts/Hive/UI/UIHiveSubTabItem.h"

#include "game/Scripts/Common/LingoLocalizationManager.h"
#include "game/Scripts/Hive/UI/UIHiveListSubTab.h"
#include "game/Scripts/UI/Room/UIIcon.h"
#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Graphic.h"
#include "host/ui/Text.h"
#include "kit/ConfigSystem/CellConverter.h"

namespace velmo {

void UIHiveSubTabItem::SetOwners(UIHiveDecoFilters* filters, UIHiveListSubTab* subTabs) {
    _filters = filters;
    _lstSubTabs = subTabs;
}

void UIHiveSubTabItem::SetWidgets(UIIcon* icon, host::Text* name, host::Button* button) {
    _uiIcon = icon;
    _txtName = name;
    _btnItem = button;
}

void UIHiveSubTabItem::SetColors(host::Color selected, host::Color unselected) {
    _selectedColor = selected;
    _unSelectedColor = unselected;
}

UIIcon* UIHiveSubTabItem::Icon() const { return _uiIcon.Get(); }
host::Text* UIHiveSubTabItem::Name() const { return _txtName.Get(); }
host::Button* UIHiveSubTabItem::ItemButton() const { return _btnItem.Get(); }

// The enum value's text serves Setup twice, as the icon's name and as the key of the localised
// label.
std::string UIHiveSubTabItem::GetName(UIHiveDecoFilters::SubTab subTab) { return CellConverter::KeyText(subTab); }

void UIHiveSubTabItem::Setup(UIHiveDecoFilters::SubTab subTab) {
    gameObject()->SetActive(true);
    _subTab = subTab;
    const UIHiveListSubTab* strip = _lstSubTabs.Get();
    // Without a strip no entry counts as current, so it takes the unselected colour and stays
    // pressable.
    const bool current = strip && strip->CurrentSubTab == subTab;
    if (host::Button* button = _btnItem.Get()) {
        if (host::Graphic* target = button->targetGraphic()) target->SetColor(current ? _selectedColor : _unSelectedColor);
        // The current entry cannot be pressed, so its button does not choose the same sub tab
        // again.
        button->SetInteractable(!current);
    }
    const std::string name = GetName(subTab);
    if (UIIcon* icon = _uiIcon.Get()) icon->Setup(name, ItemType::DecoSubTab, false);
    if (host::Text* label = _txtName.Get())
        label->SetText(LingoLocalizationManager::GetString(name, LocalizationCategory::SceneMenu));
}

void UIHiveSubTabItem::OnButtonItemClick() {
    // Nothing is redrawn here; the entry changes its look only through Setup.
    if (UIHiveDecoFilters* filters = _filters.Get()) filters->OnSubTabClick(_subTab);
}

}  // namespace velmo
