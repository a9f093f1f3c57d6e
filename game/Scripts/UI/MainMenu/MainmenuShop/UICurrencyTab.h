#pragma once
// UICurrencyTab: the shop tab that lists the currency offers, one section per kind in the order Gem,
// Energy, Coin, Hint, whatever the table's order. The list is built on the first show; later shows
// refresh it and scroll back to the top. Every show logs the "open_shop" event.

#include <vector>

#include "game/Scripts/Configs/Shop/PowerType.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UIMainMenuShopItem.h"
#include "game/Scripts/UI/MainMenu/MainmenuShop/UITab.h"
#include "host/core/Ref.h"
#include "host/ui/scroll/LoopListView.h"

namespace velmo {

class UICurrencyTab : public UITab {
public:
    // The tab under `parent`, filling it: a vertical scroll list of sections. Registers the section
    // template with `templates`.
    static UICurrencyTab* BuildTemplate(host::Transform* parent, host::Templates& templates);

    // Scene data: the scroll list and the section template (its object's name is the template name).
    void Bind(host::LoopListView* scroll, UIMainMenuShopItem* templateItem);

    void Show() override;
    void Hide() override;
    // Refreshes the sections on screen.
    void Refresh();
    // The list's item callback: the section of that index, none outside the four.
    host::LoopListItem* OnGetItemByIndex(host::LoopListView& list, int index);

    const std::vector<PowerType>& PowerTypes() const { return _lstPowerTypes; }
    host::LoopListView* Scroll() const { return _scroll.Get(); }

private:
    host::Ref<host::LoopListView> _scroll;
    host::Ref<UIMainMenuShopItem> _templateItem;
    std::vector<PowerType> _lstPowerTypes{PowerType::Gem, PowerType::Energy, PowerType::Coin, PowerType::Hint};
    bool _inited = false;
};

}  // namespace velmo
