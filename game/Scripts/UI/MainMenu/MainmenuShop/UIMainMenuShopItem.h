#pragma once
// UIMainMenuShopItem: one section of the currency tab: a title and the offers of one shop-row kind, in table
// order. Offers are made as needed and reused by later set-ups; a kind without rows hides the section.

#include <string_view>
#include <vector>

#include "game/Scripts/Configs/Shop/PowerType.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopSubItem.h"
#include "host/core/Behaviour.h"
#include "host/core/Ref.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

namespace host {
class Templates;
}

namespace velmo {

class UIMainMenuShopItem : public host::Behaviour {
public:
    // The name the section's template is registered under (and the template object's name).
    static constexpr std::string_view kTemplateName = "ShopCurrencySection";
    static void RegisterTemplate(host::Templates& templates);

    void Bind(host::RectTransform* rect, host::Text* title, host::Transform* subItemContainer);

    void Setup(PowerType type);

    const std::vector<host::Ref<UIMainMenuShopSubItem>>& SubItems() const { return _lstSubItems; }
    host::Text* Title() const { return txtTitle.Get(); }

private:
    host::Ref<host::RectTransform> _rTrans;
    host::Ref<host::Text> txtTitle;
    host::Ref<host::Transform> _transSubItemContainer;
    std::vector<host::Ref<UIMainMenuShopSubItem>> _lstSubItems;
};

}  // namespace velmo
