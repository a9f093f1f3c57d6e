#pragma once
// UIHiveSubTabItem: one entry of the sub-tab strip: the sub tab's icon (named after it in "commonicons")
// and its label, tinted and not pressable while it is the current sub tab.
//
//   item->Setup(UIHiveDecoFilters::SubTab::KitDevice);
//   UIHiveSubTabItem::GetName(UIHiveDecoFilters::SubTab::Bed);   // "Bed"

#include <string>

#include "game/Scripts/Hive/UI/UIHiveDecoFilters.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/math/Color.h"

namespace host {
class Button;
class Text;
}  // namespace host

namespace velmo {

class UIHiveListSubTab;
class UIIcon;

class UIHiveSubTabItem : public host::Behaviour {
public:
    // Scene data.
    void SetOwners(UIHiveDecoFilters* filters, UIHiveListSubTab* subTabs);
    void SetWidgets(UIIcon* icon, host::Text* name, host::Button* button);
    void SetColors(host::Color selected, host::Color unselected);

    UIHiveDecoFilters::SubTab GetSubTab() const { return _subTab; }
    UIIcon* Icon() const;
    host::Text* Name() const;
    host::Button* ItemButton() const;

    void Setup(UIHiveDecoFilters::SubTab subTab);
    // The entry's button: the filter's OnSubTabClick with this sub tab.
    void OnButtonItemClick();

    static std::string GetName(UIHiveDecoFilters::SubTab subTab);

private:
    host::Ref<UIHiveDecoFilters> _filters;
    host::Ref<UIHiveListSubTab> _lstSubTabs;
    host::Ref<UIIcon> _uiIcon;
    host::Ref<host::Text> _txtName;
    host::Ref<host::Button> _btnItem;
    host::Color _selectedColor{1, 1, 1, 1};
    host::Color _unSelectedColor{1, 1, 1, 1};
    UIHiveDecoFilters::SubTab _subTab = UIHiveDecoFilters::SubTab::None;
};

}  // namespace velmo
